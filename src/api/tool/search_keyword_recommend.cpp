/*
 * Checks a search-keyword recommendation request and sends it as the query of a GET to
 * /tool/search_keyword/recommend/. Exactly one of three sources is accepted (search queries, ad
 * IDs or landing-page URLs), each with its own size limit. Regions default to US when none are
 * given.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildSearchKeywordRecommendQuery(const SearchKeywordRecommendRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  const auto S = static_cast<int64_t>(req.SearchQueries.size());
  const auto A = static_cast<int64_t>(req.AdIDs.size());
  const auto L = static_cast<int64_t>(req.LandingPageURLs.size());
  if (S == 0 && A == 0 && L == 0) return fail("one of search_queries / ad_ids / landing_page_urls is required");
  // Each bool converts to 0 or 1, so the sum counts the non-empty sources. For example, two
  // queries plus one ad ID gives 1 + 1 + 0 = 2 and fails.
  if ((S > 0) + (A > 0) + (L > 0) > 1)
    return fail("search_queries / ad_ids / landing_page_urls are mutually exclusive (specify exactly one)");
  // These size limits come after the exclusivity check, so only the one non-empty list can reach
  // them.
  if (S > 5) return fail(gofmt::sprintf("search_queries max is 5, got %d", S));
  for (int64_t i = 0; i < S; ++i) {
    const auto& s = req.SearchQueries[i];
    if (s.empty()) return fail(gofmt::sprintf("search_queries[%d] is empty", i));
    if (s.size() > 80)
      return fail(gofmt::sprintf("search_queries[%d] too long (max 80 chars), got %d", i, static_cast<int64_t>(s.size())));
  }
  if (A > 1) return fail(gofmt::sprintf("ad_ids max is 1, got %d", A));
  if (L > 5) return fail(gofmt::sprintf("landing_page_urls max is 5, got %d", L));
  if (!req.OrderField.empty() && !oneOf(searchKeywordOrderFields, req.OrderField))
    return fail(gofmt::sprintf("order_field %q invalid; want RELEVANCE or MONTHLY_SEARCHES", req.OrderField));
  if (!req.OrderType.empty() && !oneOf(searchKeywordOrderTypes, req.OrderType))
    return fail(gofmt::sprintf("order_type %q invalid; want ASC or DESC", req.OrderType));
  // Zero passes these two range checks and the page check below. For example, total_size 0 and
  // 1000 pass, while 1001 fails.
  if (req.TotalSize < 0 || req.TotalSize > 1000)
    return fail(gofmt::sprintf("total_size must be 1-1000, got %d", req.TotalSize));
  if (req.PageSize < 0 || req.PageSize > 1000)
    return fail(gofmt::sprintf("page_size must be 1-1000, got %d", req.PageSize));
  if (req.Page < 0) return fail(gofmt::sprintf("page must be ≥1, got %d", req.Page));

  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID);
  // An empty Regions list is sent as the single region US.
  q.list("regions", req.Regions.empty() ? std::vector<std::string>{"US"} : req.Regions);
  // Exactly one of S, A and L is non-zero by now, so exactly one of these three lists is sent.
  if (S > 0) q.list("search_queries", req.SearchQueries);
  else if (A > 0) q.list("ad_ids", req.AdIDs);
  else q.list("landing_page_urls", req.LandingPageURLs);
  q.text("order_field", req.OrderField).text("order_type", req.OrderType);
  q.positive("total_size", req.TotalSize).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<SearchKeywordRecommendResponse>> GetSearchKeywordRecommend(
    const core::Client& c, const SearchKeywordRecommendRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildSearchKeywordRecommendQuery(req));
  return core::decodeAnswer<SearchKeywordRecommendResponse>(c.Get("/tool/search_keyword/recommend/", query));
}

}  // namespace qz::api::tool
