/*
 * Sends a GET to /discovery/trending/search/ for one business and decodes a
 * TrendingSearchResponse. is_personalized is added only when the caller gave a value.
 */
#include "api/discovery/discovery.hpp"

namespace qz::api::discovery {

Result<core::Answer<TrendingSearchResponse>> GetTrendingSearch(const core::Client& c, std::string_view businessID,
                                                               std::optional<bool> isPersonalized) {
  if (businessID.empty()) return fail("business_id is required");
  core::QueryBuilder q;
  q.set("business_id", businessID);
  // An unset optional leaves the key out, so nullopt and an explicit false produce different
  // queries.
  if (isPersonalized) q.boolean("is_personalized", *isPersonalized);
  return core::decodeAnswer<TrendingSearchResponse>(c.Get("/discovery/trending/search/", q.query()));
}

}  // namespace qz::api::discovery
