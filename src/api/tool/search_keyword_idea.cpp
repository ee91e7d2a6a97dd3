/*
 * Checks a keyword-idea request and sends it as the query of a GET to
 * /tool/search_keyword/keyword_idea/, decoding the answer into SearchKeywordIdeaResponse. The
 * checks run in a fixed order: advertiser, keyword count, each keyword, the sort, order and brand
 * choices, then country codes. The first failure is returned. Empty sort, order and brand values
 * skip their set check.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildSearchKeywordIdeaQuery(const SearchKeywordIdeaRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // Taken once as int64_t, the type that the %d arguments and the loop index use.
  const auto n = static_cast<int64_t>(req.Keywords.size());
  if (n == 0) return fail("keywords is required (at least 1)");
  if (n > 10) return fail(gofmt::sprintf("keywords max is 10, got %d", n));
  for (int64_t i = 0; i < n; ++i) {
    const auto& k = req.Keywords[i];
    if (k.empty()) return fail(gofmt::sprintf("keywords[%d] is empty", i));
    // The limit is on k.size(), which counts bytes of the std::string. A keyword of 30 characters
    // that each take three bytes in UTF-8 measures 90 and fails.
    if (k.size() > 80)
      return fail(gofmt::sprintf("keywords[%d] too long (max 80 chars), got %d", i, static_cast<int64_t>(k.size())));
  }
  if (!req.OrderField.empty() && !oneOf(keywordIdeaOrderFields, req.OrderField))
    return fail(gofmt::sprintf(
        "order_field %q invalid; want AVG_MONTHLY_SEARCHES / THREE_MONTH_CHANGE / YEAR_OVER_YEAR_CHANGE / COMPETITION",
        req.OrderField));
  if (!req.OrderType.empty() && !oneOf(keywordIdeaOrderTypes, req.OrderType))
    return fail(gofmt::sprintf("order_type %q invalid; want ASC or DESC", req.OrderType));
  if (!req.BrandType.empty() && !oneOf(keywordIdeaBrandTypes, req.BrandType))
    return fail(gofmt::sprintf("brand_type %q invalid; want BRAND / NON_BRAND / ALL", req.BrandType));
  // At most one country code passes. An empty list is allowed and is still handed to q.list below.
  if (req.CountryCodes.size() > 1)
    return fail(gofmt::sprintf("country_codes max is 1, got %d", static_cast<int64_t>(req.CountryCodes.size())));
  for (size_t i = 0; i < req.CountryCodes.size(); ++i)
    if (!oneOf(keywordIdeaCountryCodes, req.CountryCodes[i]))
      return fail(gofmt::sprintf("country_codes[%d] %q invalid; want one of AU/BR/CA/FR/DE/IT/MX/SA/ES/AE/GB/US",
                                 static_cast<int64_t>(i), req.CountryCodes[i]));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("keywords", req.Keywords);
  q.text("order_field", req.OrderField).text("order_type", req.OrderType).text("brand_type", req.BrandType);
  q.list("country_codes", req.CountryCodes);
  return q.take();
}

Result<core::Answer<SearchKeywordIdeaResponse>> GetSearchKeywordIdea(const core::Client& c,
                                                                     const SearchKeywordIdeaRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildSearchKeywordIdeaQuery(req));
  return core::decodeAnswer<SearchKeywordIdeaResponse>(c.Get("/tool/search_keyword/keyword_idea/", query));
}

}  // namespace qz::api::tool
