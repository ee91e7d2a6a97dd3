/*
 * Validates and sends an interest and behaviour taxonomy search. SearchRequest::Validate enforces
 * the targeting type, the keyword limits, the sub-targeting types each keyword count allows, the
 * language and the special industries. BuildSearchQuery runs Validate first and then fills the
 * query. Search sends that query as a GET to /targeting/search/ and decodes SearchResponse.
 */
#include "api/targeting/targeting.hpp"
#include "core/gofmt.hpp"

namespace qz::api::targeting {

Status SearchRequest::Validate() const {
  if (AdvertiserID.empty()) return fail("advertiser_id is required");
  // An empty type gets its own message before the value check below, so only INTEREST_AND_BEHAVIOR
  // passes.
  if (TargetingType.empty()) return fail("targeting_type is required (currently only INTEREST_AND_BEHAVIOR)");
  if (TargetingType != "INTEREST_AND_BEHAVIOR")
    return fail(gofmt::sprintf("targeting_type only supports INTEREST_AND_BEHAVIOR, got %q", TargetingType));
  if (SearchKeywords.size() > 10)
    return fail(gofmt::sprintf("search_keywords max is 10, got %d", static_cast<int64_t>(SearchKeywords.size())));
  for (size_t i = 0; i < SearchKeywords.size(); ++i) {
    // Length is checked before emptiness for each keyword, and size() counts bytes, so multi-byte
    // text reaches the 100 limit sooner.
    if (SearchKeywords[i].size() > 100) return fail(gofmt::sprintf("search_keywords[%d] exceeds 100 chars", static_cast<int64_t>(i)));
    if (SearchKeywords[i].empty()) return fail(gofmt::sprintf("search_keywords[%d] is empty", static_cast<int64_t>(i)));
  }
  // The keyword count picks the allowed set: no keywords allows noKeywordSubTypes, one allows
  // allSubTypes, and two or more demand at least one entry, all from multiKeywordSubTypes. For
  // example, two keywords with GENERAL_INTEREST fail.
  if (SearchKeywords.empty()) {
    for (const auto& t : SubTargetingTypes)
      if (!oneOf(noKeywordSubTypes, t))
        return fail(gofmt::sprintf(
            "sub_targeting_types %q not allowed without search_keywords (use one of "
            "GENERAL_INTEREST/PURCHASE_INTENTION/VIDEO_INTERACTION/CREATOR_INTERACTION/HASHTAG_INTERACTION; "
            "ADDITIONAL_INTEREST requires search_keywords)",
            t));
  } else if (SearchKeywords.size() == 1) {
    for (const auto& t : SubTargetingTypes)
      if (!oneOf(allSubTypes, t)) return fail(gofmt::sprintf("sub_targeting_types %q is not a valid value", t));
  } else {
    if (SubTargetingTypes.empty())
      return fail(
          "sub_targeting_types is required when search_keywords has more than 1 keyword (allowed values: "
          "ADDITIONAL_INTEREST, HASHTAG_INTERACTION)");
    for (const auto& t : SubTargetingTypes)
      if (!oneOf(multiKeywordSubTypes, t))
        return fail(gofmt::sprintf(
            "with multiple search_keywords, sub_targeting_types only allows ADDITIONAL_INTEREST and "
            "HASHTAG_INTERACTION, got %q",
            t));
  }
  if (!Language.empty() && !oneOf(validLanguages, Language))
    return fail(gofmt::sprintf(
        "language %q not supported (valid: ar/cs/de/en/es/fr/id/it/ja/ko/ms/pl/pt/ru/sv/th/tr/vi/zh)", Language));
  for (const auto& s : SpecialIndustries)
    if (!oneOf(validSpecialIndustries, s))
      return fail(gofmt::sprintf("special_industries %q invalid (HOUSING / EMPLOYMENT / CREDIT)", s));
  return {};
}

Result<core::Query> BuildSearchQuery(const SearchRequest& req) {
  QZ_TRY(req.Validate());
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("targeting_type", req.TargetingType);
  q.list("sub_targeting_types", req.SubTargetingTypes).list("search_keywords", req.SearchKeywords);
  q.text("language", req.Language);
  // filtering is added only when industries are given, as a record whose special_industries field
  // holds them.
  if (!req.SpecialIndustries.empty()) q.record("filtering", SearchFiltering{req.SpecialIndustries});
  return q.take();
}

Result<core::Answer<SearchResponse>> Search(const core::Client& c, const SearchRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildSearchQuery(req));
  return core::decodeAnswer<SearchResponse>(c.Get("/targeting/search/", query));
}

}  // namespace qz::api::targeting
