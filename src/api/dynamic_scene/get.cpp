/*
 * Lists the videos of one material package for an advertiser. BuildGetVideosQuery requires both
 * IDs to be non-empty, then writes them and the paging numbers into a query. GetVideos sends that
 * query as a GET to /dynamic_scene/get/ and decodes the answer as GetVideosResponse. A failed
 * check returns before any request is made.
 */
#include "api/dynamic_scene/dynamic_scene.hpp"

namespace qz::api::dynamic_scene {

Result<core::Query> BuildGetVideosQuery(std::string_view advertiserID, std::string_view materialPackageID,
                                        int64_t page, int64_t pageSize) {
  // Both IDs are checked before the builder runs. If both are empty, the advertiser message is the
  // one returned.
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (materialPackageID.empty()) return fail("material_package_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID)
      .set("material_package_id", materialPackageID)
      .positive("page", page)
      .positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<GetVideosResponse>> GetVideos(const core::Client& c, std::string_view advertiserID,
                                                  std::string_view materialPackageID, int64_t page,
                                                  int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildGetVideosQuery(advertiserID, materialPackageID, page, pageSize));
  return core::decodeAnswer<GetVideosResponse>(c.Get("/dynamic_scene/get/", query));
}

}  // namespace qz::api::dynamic_scene
