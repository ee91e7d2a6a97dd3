#include <cmath>

#include "api/file/file.hpp"
#include "core/gofmt.hpp"

namespace qz::api::file {

Result<core::Query> BuildImageSearchQuery(const std::string& advertiserID,
                                          const std::optional<ImageSearchFiltering>& filtering, int64_t page,
                                          int64_t pageSize) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID);
  if (filtering) {
    // JSON has no NaN or infinity: the encoder refuses them.
    for (double r : filtering->ratio)
      if (!std::isfinite(r)) return fail("json: unsupported value: " + gofmt::g(r));
    const std::string text = json::marshal(*filtering);
    if (text != "{}") q.set("filtering", text);
  }
  q.positive("page", page).positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<SearchImagesResponse>> SearchImages(const core::Client& c, const std::string& advertiserID,
                                                        const std::optional<ImageSearchFiltering>& filtering,
                                                        int64_t page, int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildImageSearchQuery(advertiserID, filtering, page, pageSize));
  return core::decodeAnswer<SearchImagesResponse>(c.Get("/file/image/ad/search/", query));
}

}  // namespace qz::api::file
