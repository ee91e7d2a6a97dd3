/*
 * Builds and sends the keyword variant of the trending search. business_id and query are required,
 * is_personalized is optional, and the answer decodes as a TrendingSearchKeywordResponse.
 */
#include "api/discovery/discovery.hpp"

namespace qz::api::discovery {

Result<core::Query> BuildTrendingSearchKeywordQuery(const TrendingSearchKeywordRequest& req) {
  if (req.BusinessID.empty()) return fail("business_id is required");
  if (req.Query.empty()) return fail("query is required");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID).set("query", req.Query);
  // Only a set optional adds is_personalized. An explicit false is still sent, unlike nullopt.
  if (req.IsPersonalized) q.boolean("is_personalized", *req.IsPersonalized);
  return q.take();
}

Result<core::Answer<TrendingSearchKeywordResponse>> GetTrendingSearchKeyword(const core::Client& c,
                                                                             const TrendingSearchKeywordRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildTrendingSearchKeywordQuery(req));
  return core::decodeAnswer<TrendingSearchKeywordResponse>(c.Get("/discovery/trending/search/keyword/", query));
}

}  // namespace qz::api::discovery
