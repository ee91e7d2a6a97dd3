/*
 * Asks for recommended hashtags. The query needs an advertiser id, one to ten non-empty keywords
 * and, when given, an operator of AND or OR, and the answer of a GET to /tool/hashtag/recommend/
 * is decoded.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildHashtagRecommendQuery(const HashtagRecommendRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.Keywords.empty()) return fail("keywords is required (at least 1)");
  // The count is checked before the contents, so eleven keywords fail on the cap even if one of
  // them is empty.
  if (req.Keywords.size() > 10)
    return fail(gofmt::sprintf("keywords max is 10, got %d", static_cast<int64_t>(req.Keywords.size())));
  for (size_t i = 0; i < req.Keywords.size(); ++i)
    if (req.Keywords[i].empty()) return fail(gofmt::sprintf("keywords[%d] is empty", static_cast<int64_t>(i)));
  // An empty operator skips the check.
  if (!req.Operator.empty() && !oneOf(hashtagOperators, req.Operator))
    return fail(gofmt::sprintf("operator %q invalid; want AND or OR", req.Operator));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("keywords", req.Keywords).text("operator", req.Operator);
  return q.take();
}

Result<core::Answer<HashtagRecommendResponse>> GetHashtagRecommend(const core::Client& c,
                                                                   const HashtagRecommendRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildHashtagRecommendQuery(req));
  return core::decodeAnswer<HashtagRecommendResponse>(c.Get("/tool/hashtag/recommend/", query));
}

}  // namespace qz::api::tool
