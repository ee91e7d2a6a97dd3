/*
 * Looks up advertiser images by ID. BuildImageInfoQuery needs an advertiser ID and 1 to 100 image
 * IDs, written as a list. GetImageInfo sends that query as a GET and decodes the image list.
 */
#include "api/file/file.hpp"
#include "core/gofmt.hpp"

namespace qz::api::file {

Result<core::Query> BuildImageInfoQuery(const std::string& advertiserID, const std::vector<std::string>& imageIDs) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (imageIDs.empty()) return fail("image_ids is required (1-100)");
  // 101 IDs fail here with "image_ids max 100, got 101"; exactly 100 passes.
  if (imageIDs.size() > 100) return fail(gofmt::sprintf("image_ids max 100, got %d", imageIDs.size()));
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).list("image_ids", imageIDs);
  return q.take();
}

Result<core::Answer<ImageInfoResponse>> GetImageInfo(const core::Client& c, const std::string& advertiserID,
                                                     const std::vector<std::string>& imageIDs) {
  QZ_TRY_ASSIGN(auto query, BuildImageInfoQuery(advertiserID, imageIDs));
  return core::decodeAnswer<ImageInfoResponse>(c.Get("/file/image/ad/info/", query));
}

}  // namespace qz::api::file
