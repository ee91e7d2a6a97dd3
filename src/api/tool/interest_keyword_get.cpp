/*
 * Looks up interest keywords by id. The query needs an advertiser id and one to fifty keyword
 * entries, each with an id and a supported language when one is given. A filter may be added, and
 * its audience type is checked. GetInterestKeyword sends the query as a GET to
 * /tool/interest_keyword/get/.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildInterestKeywordGetQuery(const InterestKeywordGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.KeywordQuery.empty()) return fail("keyword_query is required (at least 1 keyword_id)");
  if (req.KeywordQuery.size() > 50)
    return fail(gofmt::sprintf("keyword_query max is 50, got %d", static_cast<int64_t>(req.KeywordQuery.size())));
  for (size_t i = 0; i < req.KeywordQuery.size(); ++i) {
    const auto& e = req.KeywordQuery[i];
    if (e.keyword_id.empty()) return fail(gofmt::sprintf("keyword_query[%d].keyword_id is empty", static_cast<int64_t>(i)));
    // A per-entry language is optional; entries are checked in order and the first failure names
    // its index.
    if (!e.language.empty() && !oneOf(interestKeywordLanguages, e.language))
      return fail(gofmt::sprintf("keyword_query[%d].language %q not supported (16 codes only)",
                                 static_cast<int64_t>(i), e.language));
  }
  if (req.Filtering && !req.Filtering->audience_type.empty() &&
      !oneOf(interestKeywordAudienceTypes, req.Filtering->audience_type))
    return fail(gofmt::sprintf("filtering.audience_type %q invalid; want GENERAL_INTEREST or PURCHASE_INTENTION",
                               req.Filtering->audience_type));
  core::QueryBuilder q;
  // The whole keyword list goes in as one record under keyword_query.
  q.set("advertiser_id", req.AdvertiserID).record("keyword_query", req.KeywordQuery);
  if (req.Filtering) {
    // A filter that serializes to {} adds nothing, so an empty filter and no filter give the same
    // query.
    if (auto text = json::marshal(*req.Filtering); text != "{}") q.set("filtering", text);
  }
  return q.take();
}

Result<core::Answer<InterestKeywordGetResponse>> GetInterestKeyword(const core::Client& c,
                                                                    const InterestKeywordGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildInterestKeywordGetQuery(req));
  return core::decodeAnswer<InterestKeywordGetResponse>(c.Get("/tool/interest_keyword/get/", query));
}

}  // namespace qz::api::tool
