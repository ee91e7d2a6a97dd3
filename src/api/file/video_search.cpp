/*
 * Searches an advertiser's videos with a GET. Only the advertiser id is checked here. The optional
 * filtering, the page and the page size go to QueryBuilder unchecked, so this code rejects no page
 * value itself.
 */
#include "api/file/file.hpp"

namespace qz::api::file {

Result<core::Query> BuildVideoSearchQuery(const std::string& advertiserID,
                                          const std::optional<VideoSearchFiltering>& filtering, int64_t page,
                                          int64_t pageSize) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID);
  q.filtering("filtering", filtering);
  q.positive("page", page).positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<SearchVideosResponse>> SearchVideos(const core::Client& c, const std::string& advertiserID,
                                                        const std::optional<VideoSearchFiltering>& filtering,
                                                        int64_t page, int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildVideoSearchQuery(advertiserID, filtering, page, pageSize));
  return core::decodeAnswer<SearchVideosResponse>(c.Get("/file/video/ad/search/", query));
}

}  // namespace qz::api::file
