/*
 * Searches the advertiser's image library page by page. BuildImageSearchQuery requires the
 * advertiser ID and test-encodes any filtering so that an unencodable ratio becomes an error, then
 * adds filtering and paging. SearchImages sends the query as a GET and decodes the images with
 * page info.
 */
#include "api/file/file.hpp"

namespace qz::api::file {

Result<core::Query> BuildImageSearchQuery(const std::string& advertiserID,
                                          const std::optional<ImageSearchFiltering>& filtering, int64_t page,
                                          int64_t pageSize) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID);
  // A ratio JSON cannot hold (NaN, infinities): the encoder's refusal.
  if (filtering) QZ_TRY(json::tryMarshal(*filtering));
  // A missing filtering is passed to the builder as an empty optional, not skipped here.
  q.filtering("filtering", filtering).positive("page", page).positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<SearchImagesResponse>> SearchImages(const core::Client& c, const std::string& advertiserID,
                                                        const std::optional<ImageSearchFiltering>& filtering,
                                                        int64_t page, int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildImageSearchQuery(advertiserID, filtering, page, pageSize));
  return core::decodeAnswer<SearchImagesResponse>(c.Get("/file/image/ad/search/", query));
}

}  // namespace qz::api::file
