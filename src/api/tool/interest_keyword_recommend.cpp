/*
 * Checks an interest-keyword recommendation request and turns it into the query of a GET to
 * /tool/interest_keyword/recommend/, whose answer is decoded into
 * InterestKeywordRecommendResponse. Every check runs before the QueryBuilder exists, and the first
 * failing check is returned. An invalid request therefore builds no query and sends nothing.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildInterestKeywordRecommendQuery(const InterestKeywordRecommendRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // When both are set, only Keywords goes into the query below. Keyword's content is never looked
  // at beyond this emptiness test.
  if (req.Keyword.empty() && req.Keywords.empty()) return fail("either keyword or keywords is required");
  if (req.Keywords.size() > 10)
    return fail(gofmt::sprintf("keywords max is 10, got %d", static_cast<int64_t>(req.Keywords.size())));
  for (size_t i = 0; i < req.Keywords.size(); ++i)
    if (req.Keywords[i].empty()) return fail(gofmt::sprintf("keywords[%d] is empty", static_cast<int64_t>(i)));
  if (!req.Mode.empty() && !oneOf(interestKeywordModes, req.Mode))
    return fail(gofmt::sprintf("mode %q invalid; want FUZZ_MATCH or SEMANTIC_RECOMMEND", req.Mode));
  if (!req.Language.empty() && !oneOf(interestKeywordLanguages, req.Language))
    return fail(gofmt::sprintf("language %q not supported (16 codes only)", req.Language));
  if (!req.AudienceType.empty() && !oneOf(interestKeywordAudienceTypes, req.AudienceType))
    return fail(gofmt::sprintf("audience_type %q invalid; want GENERAL_INTEREST or PURCHASE_INTENTION",
                               req.AudienceType));
  // Zero passes, as does any value from 1 through 50; for example 0 and 50 pass, while -1 and 51
  // fail.
  if (req.Limit < 0 || req.Limit > 50)
    return fail(gofmt::sprintf("limit must be between 1 and 50, got %d", req.Limit));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID);
  if (!req.Keywords.empty()) q.list("keywords", req.Keywords);
  else q.set("keyword", req.Keyword);
  q.text("mode", req.Mode).text("language", req.Language).text("audience_type", req.AudienceType);
  q.positive("limit", req.Limit);
  return q.take();
}

Result<core::Answer<InterestKeywordRecommendResponse>> GetInterestKeywordRecommend(
    const core::Client& c, const InterestKeywordRecommendRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildInterestKeywordRecommendQuery(req));
  return core::decodeAnswer<InterestKeywordRecommendResponse>(c.Get("/tool/interest_keyword/recommend/", query));
}

}  // namespace qz::api::tool
