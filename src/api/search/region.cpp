/*
 * Reads an advertiser's targetable regions with a GET query; an empty advertiserID fails before
 * any request, and language goes through text() rather than set().
 */
#include "api/search/search.hpp"

namespace qz::api::search {

Result<core::Answer<RegionResponse>> GetRegion(const core::Client& c, std::string_view advertiserID,
                                               std::string_view language) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).text("language", language);
  return core::decodeAnswer<RegionResponse>(c.Get("/search/region/", q.query()));
}

}  // namespace qz::api::search
