// Lookup and recommendation endpoints of the tool group (/tool/...), and the sets of allowed
// values their flags are tested against (exact, case-sensitive).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"
#include "core/page.hpp"

namespace qz::api::tool {

using Set = std::span<const std::string_view>;
using core::oneOf;

// ---- enumeration sets ----------------------------------------------------------------------

constexpr std::string_view actionCategoryLanguages[] = {"en", "zh", "ja", "de", "es", "fr", "id", "it",
                                                        "ko", "ru", "th", "tr", "vi", "ar", "pt", "ms"};
// Like every set here, this is a constexpr array of string_view. It converts to the Set span
// without copying, and its size is fixed by the initializer, three here.
constexpr std::string_view actionCategorySpecialIndustries[] = {"HOUSING", "EMPLOYMENT", "CREDIT"};
// Two objective values. No set here holds an empty entry, so an empty string never matches.
constexpr std::string_view bidRecommendObjectives[] = {"TRAFFIC", "WEB_CONVERSIONS"};
// A one-entry set, so only that exact spelling matches. checkBrandSafetyPartner does not consult
// it; it tests only whether a partner is present.
constexpr std::string_view brandSafetyPartners[] = {"Zefr"};
// Holds the same three objectives as objectivesNotRequiringPromotionType but as a separate array,
// so editing one leaves the other unchanged.
constexpr std::string_view contentExclusionObjectives[] = {"REACH", "VIDEO_VIEWS", "ENGAGEMENT"};
// The three values of contextualTagBrandSafety plus NO_BRAND_SAFETY, which that set lacks.
constexpr std::string_view contentExclusionBrandSafety[] = {"NO_BRAND_SAFETY", "EXPANDED_INVENTORY",
                                                            "STANDARD_INVENTORY", "LIMITED_INVENTORY"};
// Shares REACH and VIDEO_VIEWS with contentExclusionObjectives but has RF_REACH where that set has
// ENGAGEMENT.
constexpr std::string_view contextualTagObjectives[] = {"REACH", "VIDEO_VIEWS", "RF_REACH"};
constexpr std::string_view contextualTagBrandSafety[] = {"EXPANDED_INVENTORY", "STANDARD_INVENTORY",
                                                         "LIMITED_INVENTORY"};
constexpr std::string_view contextualTagRfCampaignTypes[] = {"STANDARD", "TAMBRY"};
// Order inside a set plays no part in an exact membership test; AND and OR are simply the two
// accepted strings.
constexpr std::string_view hashtagOperators[] = {"AND", "OR"};
// Sixteen codes, the number stated in the language error of BuildInterestKeywordRecommendQuery.
// This set holds hi where actionCategoryLanguages holds pt.
constexpr std::string_view interestKeywordLanguages[] = {"fr", "id", "it", "ja", "ms", "ar", "vi", "en",
                                                         "ru", "es", "th", "tr", "hi", "zh", "de", "ko"};
// Both values are spelled out in the audience_type error text, so a change here needs that message
// changed too.
constexpr std::string_view interestKeywordAudienceTypes[] = {"GENERAL_INTEREST", "PURCHASE_INTENTION"};
// The mode error text names these two values and must stay in step with this set.
constexpr std::string_view interestKeywordModes[] = {"FUZZ_MATCH", "SEMANTIC_RECOMMEND"};
// The six types are listed again in both url_type messages of BuildOpenURLQuery, and both messages
// must follow any change here.
constexpr std::string_view openURLTypes[] = {"USER_PROFILE", "VIDEO",   "HASHTAG_CHALLENGE",
                                             "MUSIC",        "STICKER", "STICKER_SHOOTER"};
// Upper case only, so a value such as Android fails BuildOSVersionQuery.
constexpr std::string_view osVersionTypes[] = {"ANDROID", "IOS"};
// Consulted only when order_field is non-empty.
constexpr std::string_view keywordIdeaOrderFields[] = {"AVG_MONTHLY_SEARCHES", "THREE_MONTH_CHANGE",
                                                       "YEAR_OVER_YEAR_CHANGE", "COMPETITION"};
constexpr std::string_view keywordIdeaOrderTypes[] = {"ASC", "DESC"};
// BRAND, NON_BRAND and ALL are the accepted brand types. An empty brand type skips this set.
constexpr std::string_view keywordIdeaBrandTypes[] = {"BRAND", "NON_BRAND", "ALL"};
// Twelve codes, matching the list in the country_codes error of BuildSearchKeywordIdeaQuery. At
// most one of them may be sent.
constexpr std::string_view keywordIdeaCountryCodes[] = {"AU", "BR", "CA", "FR", "DE", "IT",
                                                        "MX", "SA", "ES", "AE", "GB", "US"};
constexpr std::string_view searchKeywordOrderFields[] = {"RELEVANCE", "MONTHLY_SEARCHES"};
constexpr std::string_view searchKeywordOrderTypes[] = {"ASC", "DESC"};
// Objectives for which checkPromotionType lets promotion_type stay empty. Any other objective,
// including an empty one, needs a promotion type.
constexpr std::string_view objectivesNotRequiringPromotionType[] = {"REACH", "VIDEO_VIEWS", "ENGAGEMENT"};
// Every entry of region_codes in either batch search type must be one of these six. For example,
// US and VN together pass, while US and GB fail.
constexpr std::string_view allowedBatchRegions[] = {"US", "CA", "BR", "ID", "TH", "VN"};
// By name, these five sets line up with ObjectiveType, AppPromotionType, CampaignType,
// BidAlignType and CampaignAutomationType of VBOStatusRequest.
constexpr std::string_view vboObjectives[] = {"APP_PROMOTION", "WEB_CONVERSIONS", "PRODUCT_SALES"};
constexpr std::string_view vboAppPromotionTypes[] = {"APP_INSTALL", "APP_RETARGETING", "ZUPAS"};
constexpr std::string_view vboCampaignTypes[] = {"REGULAR_CAMPAIGN", "IOS14_CAMPAIGN"};
constexpr std::string_view vboBidAlignTypes[] = {"SAN", "SKAN"};
constexpr std::string_view vboCampaignAutomationTypes[] = {"MANUAL", "AUVANA", "UPGRADED_AUVANA"};

// ---- action categories (GET /tool/action_category/) ------------------------------------------

struct ActionCategoryRequest {
  // No JSON mapping is declared for this request. BuildActionCategoryQuery turns its fields into a
  // core::Query.
  std::string AdvertiserID;
  std::vector<std::string> SpecialIndustries;
  std::string Language;
};

// Record decoded from each element of action_categories. level is its only numeric field and
// starts at 0.
struct ActionCategory {
  std::string action_category_id, name, description;
  int64_t level = 0;
  std::vector<std::string> sub_category_ids, special_industries;
  std::string action_scene;
};
QZ_JSON(ActionCategory, action_category_id, name, description, level, sub_category_ids, special_industries,
        action_scene)

struct ActionCategoryResponse {
  std::vector<ActionCategory> action_categories;
};
QZ_JSON(ActionCategoryResponse, action_categories)

Result<core::Query> BuildActionCategoryQuery(const ActionCategoryRequest& req);
// The Build function is declared apart from the request function, so the query can be built and
// checked without a core::Client.
Result<core::Answer<ActionCategoryResponse>> GetActionCategory(const core::Client& c,
                                                               const ActionCategoryRequest& req);

// ---- interest categories (GET /tool/interest_category/) --------------------------------------

struct InterestCategoryRequest {
  // Version is the only numeric field of this request and starts at 0.
  std::string AdvertiserID;
  int64_t Version = 0;
  std::string Language;
  std::vector<std::string> Placements, SpecialIndustries;
};

// Shares the two interest_category keys, placements and special_industries with
// RecommendedInterestCategory. Only this record has level and sub_category_ids.
struct InterestCategory {
  std::string interest_category_id, interest_category_name;
  int64_t level = 0;
  std::vector<std::string> sub_category_ids, special_industries, placements;
};
QZ_JSON(InterestCategory, interest_category_id, interest_category_name, level, sub_category_ids,
        special_industries, placements)

struct InterestCategoryResponse {
  std::vector<InterestCategory> interest_categories;
};
QZ_JSON(InterestCategoryResponse, interest_categories)

Result<core::Query> BuildInterestCategoryQuery(const InterestCategoryRequest& req);
Result<core::Answer<InterestCategoryResponse>> GetInterestCategory(const core::Client& c,
                                                                   const InterestCategoryRequest& req);

// ---- recommended categories (POST /tool/targeting_category/recommend/) -----------------------

struct TargetingCategoryRecommendRequest {
  // The field names are also the JSON keys given in QZ_JSON_FIELDS below, because this struct is
  // marshalled whole as the POST body.
  std::string advertiser_id;
  std::vector<std::string> region_codes;
  // The only key in this struct with kOmitEmpty, so an empty app_id is left out of the body.
  // Validate does not look at it.
  std::string app_id;

  // Requires advertiser_id and at least one region code with no empty entry.
  // RecommendTargetingCategory runs it before marshalling.
  Status Validate() const;
};
QZ_JSON_FIELDS(TargetingCategoryRecommendRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("region_codes", region_codes), QZ_JSON_KEY("app_id", app_id, json::kOmitEmpty))

struct RecommendedInterestCategory {
  std::string interest_category_id, interest_category_name;
  std::vector<std::string> placements, special_industries;
};
QZ_JSON(RecommendedInterestCategory, interest_category_id, interest_category_name, placements, special_industries)

struct RecommendedActionCategory {
  // Keys differ from ActionCategory: this record has action_category_name and scene where that one
  // has name and action_scene, and it has no level or sub_category_ids.
  std::string action_category_id, action_category_name, description, scene;
  std::vector<std::string> special_industries;
};
QZ_JSON(RecommendedActionCategory, action_category_id, action_category_name, description, scene,
        special_industries)

struct TargetingCategoryRecommendResponse {
  // Interest and action categories come back as two separate lists in one answer.
  std::vector<RecommendedInterestCategory> interest_categories;
  std::vector<RecommendedActionCategory> action_categories;
};
QZ_JSON(TargetingCategoryRecommendResponse, interest_categories, action_categories)

Result<core::Answer<TargetingCategoryRecommendResponse>> RecommendTargetingCategory(
    const core::Client& c, const TargetingCategoryRecommendRequest& req);

}  // namespace qz::api::tool

namespace qz::api::tool {

// ---- value-based optimization status (GET /tool/vbo_status/) ---------------------------------

struct VBOStatusRequest {
  // No JSON mapping is declared. BuildVBOStatusQuery turns these fields into a core::Query.
  std::string AdvertiserID, ObjectiveType, AppPromotionType, CampaignType;
  // std::optional<bool> keeps unset apart from false, which a plain bool defaulting to false could
  // not do.
  std::optional<bool> IsAdvancedDedicatedCampaign, DisableSKANCampaign;
  std::string BidAlignType, PromotionType;
  std::vector<std::string> Placements;
  std::string IOS14QuotaType, CampaignAppProfilePageState, PixelID, AppID, OptimizationEvent, StoreID;
  std::optional<bool> IsNovaro;
  std::string CampaignAutomationType;
  std::optional<bool> BudgetOptimizeOn;
};

struct VBOStatusResponse {
  // Every value, including vo_min and the roas fields, is held as a std::string, so any arithmetic
  // needs a parse first.
  std::string vo_status, vo_min, vo_min_roas, vo_highest_value, vo_iaa_min_roas, vo_iaa_highest_value,
      vo_iaa_min_roas_zero_day, vo_iaa_highest_value_zero_day, roas_status_day7, highest_value_status_day7,
      roas_status_day0, highest_value_status_day0;
};
QZ_JSON(VBOStatusResponse, vo_status, vo_min, vo_min_roas, vo_highest_value, vo_iaa_min_roas, vo_iaa_highest_value,
        vo_iaa_min_roas_zero_day, vo_iaa_highest_value_zero_day, roas_status_day7, highest_value_status_day7,
        roas_status_day0, highest_value_status_day0)

Result<core::Query> BuildVBOStatusQuery(const VBOStatusRequest& req);
Result<core::Answer<VBOStatusResponse>> GetVBOStatus(const core::Client& c, const VBOStatusRequest& req);

}  // namespace qz::api::tool

namespace qz::api::tool {

// ---- search-ads keywords (GET /tool/search_keyword/...) --------------------------------------

struct SearchKeywordRecommendRequest {
  // Of SearchQueries, AdIDs and LandingPageURLs, exactly one must be non-empty. Regions is
  // optional and becomes US when empty.
  std::string AdvertiserID;
  std::vector<std::string> SearchQueries, AdIDs, LandingPageURLs, Regions;
  std::string OrderField, OrderType;
  // Zero is the default and passes validation. TotalSize 1000 passes, while 1001 or -1 fails; Page
  // has no upper bound.
  int64_t TotalSize = 0, Page = 0, PageSize = 0;
};

struct SearchKeywordRecommendation {
  std::string recommended_keyword;
  // A single int64 here, while SearchKeywordIdeaKW gives monthly searches as a lower and upper
  // bound.
  int64_t monthly_searches = 0;
};
QZ_JSON(SearchKeywordRecommendation, recommended_keyword, monthly_searches)

using SearchKeywordPageInfo = core::NamedPageInfo<"SearchKeywordPageInfo">;

struct SearchKeywordRecommendResponse {
  std::vector<SearchKeywordRecommendation> recommended_keywords;
  SearchKeywordPageInfo page_info;
};
QZ_JSON(SearchKeywordRecommendResponse, recommended_keywords, page_info)

Result<core::Query> BuildSearchKeywordRecommendQuery(const SearchKeywordRecommendRequest& req);
Result<core::Answer<SearchKeywordRecommendResponse>> GetSearchKeywordRecommend(
    const core::Client& c, const SearchKeywordRecommendRequest& req);

// Keywords takes 1 to 10 entries of 1 to 80 bytes. CountryCodes, though a list, takes at most one
// code.
struct SearchKeywordIdeaRequest {
  std::string AdvertiserID;
  std::vector<std::string> Keywords;
  std::string OrderField, OrderType, BrandType;
  std::vector<std::string> CountryCodes;
};

struct SearchKeywordIdeaKW {
  std::string recommended_keyword;
  // Monthly searches come as a lower and an upper int64 bound, not one figure.
  int64_t avg_monthly_searches_lower = 0, avg_monthly_searches_upper = 0;
  double three_month_change = 0, year_over_year_change = 0;
  std::string competition;
  // The estimated cost range is a pair of doubles, unlike the int64 search bounds.
  double estimated_cpc_lower = 0, estimated_cpc_upper = 0;
};
QZ_JSON(SearchKeywordIdeaKW, recommended_keyword, avg_monthly_searches_lower, avg_monthly_searches_upper,
        three_month_change, year_over_year_change, competition, estimated_cpc_lower, estimated_cpc_upper)

struct SearchKeywordIdeaResponse {
  // The total volume is also given as a lower and upper bound pair.
  int64_t total_search_volume_lower = 0, total_search_volume_upper = 0;
  std::vector<SearchKeywordIdeaKW> keywords;
};
QZ_JSON(SearchKeywordIdeaResponse, total_search_volume_lower, total_search_volume_upper, keywords)

Result<core::Query> BuildSearchKeywordIdeaQuery(const SearchKeywordIdeaRequest& req);
Result<core::Answer<SearchKeywordIdeaResponse>> GetSearchKeywordIdea(const core::Client& c,
                                                                     const SearchKeywordIdeaRequest& req);

}  // namespace qz::api::tool

namespace qz::api::tool {

// ---- interest keywords and hashtags ----------------------------------------------------------

struct InterestKeywordRecommendRequest {
  // Keyword is a single term. When Keywords is non-empty, only Keywords goes into the query.
  std::string AdvertiserID, Keyword;
  std::vector<std::string> Keywords;
  std::string Mode, Language;
  // Zero, the default, passes validation, as does any value up to 50.
  int64_t Limit = 0;
  std::string AudienceType;
};

struct RecommendedKeyword {
  std::string input_keyword, keyword, keyword_id, language, status;
};
QZ_JSON(RecommendedKeyword, input_keyword, keyword, keyword_id, language, status)

struct InterestKeywordRecommendResponse {
  std::vector<RecommendedKeyword> recommended_keywords;
};
QZ_JSON(InterestKeywordRecommendResponse, recommended_keywords)

struct InterestKeywordQuery {
  // keyword_id has no kOmitEmpty. language has it and is left out when empty.
  std::string keyword_id, language;
};
QZ_JSON_FIELDS(InterestKeywordQuery, QZ_JSON_KEY("keyword_id", keyword_id),
               QZ_JSON_KEY("language", language, json::kOmitEmpty))

struct InterestKeywordGetFiltering {
  std::string audience_type;
};
QZ_JSON_OMITEMPTY(InterestKeywordGetFiltering, audience_type)

struct InterestKeywordGetRequest {
  std::string AdvertiserID;
  // A list of structured lookups, each pairing a keyword ID with an optional language, rather than
  // a list of plain strings.
  std::vector<InterestKeywordQuery> KeywordQuery;
  // std::optional lets the filter be absent altogether, which differs from a filter holding an
  // empty audience_type.
  std::optional<InterestKeywordGetFiltering> Filtering;
};

struct InterestKeywordInfo {
  std::string keyword_id, keyword, status;
};
QZ_JSON(InterestKeywordInfo, keyword_id, keyword, status)

struct InterestKeywordGetResponse {
  std::vector<InterestKeywordInfo> keywords;
};
QZ_JSON(InterestKeywordGetResponse, keywords)

struct HashtagRecommendRequest {
  std::string AdvertiserID;
  std::vector<std::string> Keywords;
  std::string Operator;
};

struct HashtagRecommend {
  // The status key here is keyword_status, whereas RecommendedKeyword uses status.
  std::string input_keyword, keyword, keyword_id, keyword_status;
};
QZ_JSON(HashtagRecommend, input_keyword, keyword, keyword_id, keyword_status)

struct HashtagRecommendResponse {
  // Spelled recommend_keywords, one letter away from recommended_keywords in
  // InterestKeywordRecommendResponse.
  std::vector<HashtagRecommend> recommend_keywords;
};
QZ_JSON(HashtagRecommendResponse, recommend_keywords)

struct HashtagGetRequest {
  std::string AdvertiserID;
  std::vector<std::string> KeywordIDs;
};

struct HashtagStatus {
  // Same keyword_status key as HashtagRecommend, but without input_keyword.
  std::string keyword, keyword_id, keyword_status;
};
QZ_JSON(HashtagStatus, keyword, keyword_id, keyword_status)

struct HashtagGetResponse {
  std::vector<HashtagStatus> keywords_status;
};
QZ_JSON(HashtagGetResponse, keywords_status)

Result<core::Query> BuildInterestKeywordRecommendQuery(const InterestKeywordRecommendRequest& req);
Result<core::Answer<InterestKeywordRecommendResponse>> GetInterestKeywordRecommend(
    const core::Client& c, const InterestKeywordRecommendRequest& req);
Result<core::Query> BuildInterestKeywordGetQuery(const InterestKeywordGetRequest& req);
Result<core::Answer<InterestKeywordGetResponse>> GetInterestKeyword(const core::Client& c,
                                                                    const InterestKeywordGetRequest& req);
Result<core::Query> BuildHashtagRecommendQuery(const HashtagRecommendRequest& req);
Result<core::Answer<HashtagRecommendResponse>> GetHashtagRecommend(const core::Client& c,
                                                                   const HashtagRecommendRequest& req);
Result<core::Query> BuildHashtagGetQuery(const HashtagGetRequest& req);
// With keepUndecodable, a present `data` that does not fit the record is no error (the record
// stays empty and the raw `data` is returned); an answer without `data` still fails.
Result<core::Answer<HashtagGetResponse>> GetHashtag(const core::Client& c, const HashtagGetRequest& req,
                                                    bool keepUndecodable = false);

}  // namespace qz::api::tool

namespace qz::api::tool {

// ---- brand-safety partner (GET /tool/brand_safety/partner/authorize/status/) -----------------

// Where an advertiser connects the brand-safety partner's measurement for this platform.
inline constexpr std::string_view kBrandSafetyPartnerConnectURL = "https://www.zefr.com/platform-integrations/quazel";

// Partner is a plain string, and nothing in this struct ties it to brandSafetyPartners.
struct BrandSafetyPartnerStatusRequest {
  std::string AdvertiserID, Partner;
};

struct BrandSafetyPartnerStatusResponse {
  // The partner connection state, kept as a raw string.
  std::string status;
};
QZ_JSON(BrandSafetyPartnerStatusResponse, status)

Result<core::Query> BuildBrandSafetyPartnerStatusQuery(const BrandSafetyPartnerStatusRequest& req);
Result<core::Answer<BrandSafetyPartnerStatusResponse>> GetBrandSafetyPartnerStatus(
    const core::Client& c, const BrandSafetyPartnerStatusRequest& req);

}  // namespace qz::api::tool

namespace qz::api::tool {

// ---- contextual tags and content exclusion ---------------------------------------------------

struct ContextualTagRequest {
  // By name, contextualTagObjectives, contextualTagBrandSafety and contextualTagRfCampaignTypes
  // pair with ObjectiveType, BrandSafetyType and RfCampaignType.
  std::string AdvertiserID, ObjectiveType;
  std::vector<std::string> RegionCodes;
  std::string BrandSafetyType, RfCampaignType;
};

struct ContextualTagInfoRequest {
  std::string AdvertiserID;
  std::vector<std::string> ContextualTagIDs;
};

struct ContextualTag {
  std::string contextual_tag_id, name, type, content_lineup_type, status, description;
  std::vector<std::string> objective_types, region_codes;
};
QZ_JSON(ContextualTag, contextual_tag_id, name, type, content_lineup_type, status, description, objective_types,
        region_codes)

struct ContextualTagResponse {
  // Both contextual-tag lookups decode into this record through the ContextualTagInfoResponse
  // alias below, so a field added here shows in both answers.
  std::vector<ContextualTag> contextual_tag_list;
};
QZ_JSON(ContextualTagResponse, contextual_tag_list)
using ContextualTagInfoResponse = ContextualTagResponse;

// By name, contentExclusionObjectives and contentExclusionBrandSafety pair with ObjectiveType and
// BrandSafetyType.
struct ContentExclusionRequest {
  std::string AdvertiserID, ObjectiveType, BrandSafetyType;
};

struct ContentExclusionInfoRequest {
  std::string AdvertiserID;
  std::vector<std::string> CategoryIDs;
};

// One record type serves three lists: the two in ContentExclusionResponse and
// content_exclusion_list in ContentExclusionInfoResponse.
struct ContentExclusionCategory {
  std::string category_id, category_name, category_type, description;
  std::vector<std::string> supported_regions;
};
QZ_JSON(ContentExclusionCategory, category_id, category_name, category_type, description, supported_regions)

struct ContentExclusionResponse {
  std::vector<ContentExclusionCategory> excluded_category_list, vertical_sensitivity_list;
};
QZ_JSON(ContentExclusionResponse, excluded_category_list, vertical_sensitivity_list)

struct ContentExclusionInfoResponse {
  std::vector<ContentExclusionCategory> content_exclusion_list;
};
QZ_JSON(ContentExclusionInfoResponse, content_exclusion_list)

Result<core::Answer<ContextualTagResponse>> GetContextualTag(const core::Client& c, const ContextualTagRequest& req);
Result<core::Answer<ContextualTagInfoResponse>> GetContextualTagInfo(const core::Client& c,
                                                                     const ContextualTagInfoRequest& req);
Result<core::Answer<ContentExclusionResponse>> GetContentExclusion(const core::Client& c,
                                                                   const ContentExclusionRequest& req);
Result<core::Answer<ContentExclusionInfoResponse>> GetContentExclusionInfo(const core::Client& c,
                                                                           const ContentExclusionInfoRequest& req);
// "<name> is required (at least 1)" for an empty list, "<name>[%d] is empty" for an empty entry.
Status checkIDList(std::string_view name, const std::vector<std::string>& ids);

}  // namespace qz::api::tool

namespace qz::api::tool {

// ---- GEO targeting lookups and regions -------------------------------------------------------

struct TagStatusInfo {
  std::string status, reason;
};
QZ_JSON(TagStatusInfo, status, reason)

struct GeoInfo {
  std::string geo_id, geo_type, description, region_code, parent_id;
};
QZ_JSON(GeoInfo, geo_id, geo_type, description, region_code, parent_id)

struct IspInfo {
  std::string isp_id, location_id, region_code;
};
QZ_JSON(IspInfo, isp_id, location_id, region_code)

struct TargetingTag {
  // status_info, geo and isp are each std::optional, so a tag may carry any mix of them. Test
  // has_value before reading one.
  std::string keyword, name, targeting_type;
  std::optional<TagStatusInfo> status_info;
  std::optional<GeoInfo> geo;
  std::optional<IspInfo> isp;
};
QZ_JSON(TargetingTag, keyword, name, targeting_type, status_info, geo, isp)

struct TargetingSearchResponse {
  // Same two lists as TargetingInfoResponse and TargetingListResponse. The three are distinct
  // types, so one cannot stand in for another.
  std::vector<TargetingTag> targeting_tag_list, parent_tags;
};
QZ_JSON(TargetingSearchResponse, targeting_tag_list, parent_tags)

struct TargetingInfoResponse {
  std::vector<TargetingTag> targeting_tag_list, parent_tags;
};
QZ_JSON(TargetingInfoResponse, targeting_tag_list, parent_tags)

struct TargetingListResponse {
  std::vector<TargetingTag> targeting_tag_list, parent_tags;
};
QZ_JSON(TargetingListResponse, targeting_tag_list, parent_tags)

struct TargetingSearchRequest {
  // The snake_case names are the JSON keys, since the struct is marshalled as the POST body after
  // Validate passes.
  std::string advertiser_id, objective_type, promotion_type;
  std::vector<std::string> placements;
  std::string search_type;
  // Validate never examines geo_types. region_codes is checked only for the two batch search
  // types.
  std::vector<std::string> keywords, geo_types, region_codes;
  // Validate does not check operating_system. brand_safety_partner is required only when
  // brand_safety_type is THIRD_PARTY.
  std::string operating_system, brand_safety_type, brand_safety_partner;

  Status Validate() const;
};
// The five keys without kOmitEmpty are exactly the fields Validate requires to be non-empty:
// advertiser_id, objective_type, placements, search_type and keywords.
QZ_JSON_FIELDS(TargetingSearchRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("objective_type", objective_type),
               QZ_JSON_KEY("promotion_type", promotion_type, json::kOmitEmpty), QZ_JSON_KEY("placements", placements),
               QZ_JSON_KEY("search_type", search_type), QZ_JSON_KEY("keywords", keywords),
               QZ_JSON_KEY("geo_types", geo_types, json::kOmitEmpty),
               QZ_JSON_KEY("region_codes", region_codes, json::kOmitEmpty),
               QZ_JSON_KEY("operating_system", operating_system, json::kOmitEmpty),
               QZ_JSON_KEY("brand_safety_type", brand_safety_type, json::kOmitEmpty),
               QZ_JSON_KEY("brand_safety_partner", brand_safety_partner, json::kOmitEmpty))

struct TargetingInfoRequest {
  // Validate branches on scene. targeting_ids is required in every scene and capped at 1000.
  std::string advertiser_id, scene;
  std::vector<std::string> targeting_ids;
  std::string objective_type, promotion_type;
  std::vector<std::string> placements;
  std::string operating_system, brand_safety_type, brand_safety_partner;

  Status Validate() const;
};
// All keys except advertiser_id and targeting_ids carry kOmitEmpty. A valid ISP request, whose
// other fields must be empty, therefore carries only those two keys and scene.
QZ_JSON_FIELDS(TargetingInfoRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("scene", scene, json::kOmitEmpty), QZ_JSON_KEY("targeting_ids", targeting_ids),
               QZ_JSON_KEY("objective_type", objective_type, json::kOmitEmpty),
               QZ_JSON_KEY("promotion_type", promotion_type, json::kOmitEmpty),
               QZ_JSON_KEY("placements", placements, json::kOmitEmpty),
               QZ_JSON_KEY("operating_system", operating_system, json::kOmitEmpty),
               QZ_JSON_KEY("brand_safety_type", brand_safety_type, json::kOmitEmpty),
               QZ_JSON_KEY("brand_safety_partner", brand_safety_partner, json::kOmitEmpty))

struct TargetingListRequest {
  // Scene has no default here: BuildTargetingListQuery fails unless it is exactly ISP.
  std::string AdvertiserID;
  std::vector<std::string> LocationIDs;
  std::string Scene;
};

// Only AdvertiserID, Placements and ObjectiveType are required. The nine other strings are not
// checked.
struct RegionRequest {
  std::string AdvertiserID;
  std::vector<std::string> Placements;
  std::string ObjectiveType, LevelRange, Language, ShoppingAdsType, PromotionType, PromotionTargetType,
      OperatingSystem, BrandSafetyType, BrandSafetyPartner, RfCampaignType;
};

struct RegionInfo {
  std::string location_id, name, parent_id, region_code;
  std::vector<std::string> next_level_ids;
  std::string area_type, level;
  bool support_below_18 = false;
};
QZ_JSON(RegionInfo, location_id, name, parent_id, region_code, next_level_ids, area_type, level, support_below_18)

struct RegionResponse {
  // region_list holds plain strings beside the structured region_info records, as two separate
  // keys.
  std::vector<std::string> region_list;
  std::vector<RegionInfo> region_info;
};
QZ_JSON(RegionResponse, region_list, region_info)

Result<core::Query> BuildRegionQuery(const RegionRequest& req);
Result<core::Answer<RegionResponse>> GetRegion(const core::Client& c, const RegionRequest& req);
Result<core::Answer<TargetingSearchResponse>> TargetingSearch(const core::Client& c,
                                                              const TargetingSearchRequest& req);
Result<core::Answer<TargetingInfoResponse>> TargetingInfo(const core::Client& c, const TargetingInfoRequest& req);
Result<core::Query> BuildTargetingListQuery(const TargetingListRequest& req);
Result<core::Answer<TargetingListResponse>> TargetingList(const core::Client& c, const TargetingListRequest& req);

}  // namespace qz::api::tool

namespace qz::api::tool {

// ---- diagnosis, bid recommendation and URL tools ---------------------------------------------

struct DiagnosisSearchHealthRequest {
  std::string AdvertiserID, AdgroupID;
  std::vector<std::string> AdIDs;
};

struct SearchVolumeInfo {
  std::string diagnosis_result;
  // These two keyword totals share their names with the two totals at the top level of
  // DiagnosisSearchHealthResponse, as separate keys.
  int64_t total_monthly_searches = 0, total_keyword_count = 0, total_relevant_keyword_count = 0;
};
QZ_JSON(SearchVolumeInfo, diagnosis_result, total_monthly_searches, total_keyword_count, total_relevant_keyword_count)

struct KeywordRelevance {
  // The counts are separate keys, not computed from the sizes of relevant_keywords and
  // irrelevant_keywords.
  std::string adgroup_id, ad_id, keyword_relevance_status;
  int64_t relevant_keyword_count = 0;
  std::vector<std::string> relevant_keywords;
  int64_t irrelevant_keyword_count = 0;
  std::vector<std::string> irrelevant_keywords;
};
QZ_JSON(KeywordRelevance, adgroup_id, ad_id, keyword_relevance_status, relevant_keyword_count, relevant_keywords,
        irrelevant_keyword_count, irrelevant_keywords)

struct BidBudgetInfo {
  // suggested_value is a string, in contrast with the double bid and budget fields of
  // BidAndBudgetSuggestion.
  std::string bid_budget_status, bid_suggestion_status, suggested_value;
};
QZ_JSON(BidBudgetInfo, bid_budget_status, bid_suggestion_status, suggested_value)

struct DiagnosisSearchHealthResponse {
  std::string search_health_status;
  SearchVolumeInfo search_volume;
  std::vector<KeywordRelevance> keyword_relevance;
  BidBudgetInfo bid_budget;
  int64_t total_keyword_count = 0, total_relevant_keyword_count = 0;
};
QZ_JSON(DiagnosisSearchHealthResponse, search_health_status, search_volume, keyword_relevance, bid_budget,
        total_keyword_count, total_relevant_keyword_count)

struct DiagnosisFilter {
  std::vector<std::string> adgroup_ids, issue_category;
};
QZ_JSON_OMITEMPTY(DiagnosisFilter, adgroup_ids, issue_category)

struct DiagnosisGetRequest {
  std::string AdvertiserID;
  // std::optional: no filter at all is different from a filter with empty lists.
  std::optional<DiagnosisFilter> Filter;
};

struct CreativeSuggestion {
  std::string suggestion_time, vid, name, ad_id, issue_suggestion, suggestion_id;
};
QZ_JSON(CreativeSuggestion, suggestion_time, vid, name, ad_id, issue_suggestion, suggestion_id)

struct BidEdrInfo {
  double recommended_bid = 0, bid_increase_ratio = 0, estimated_cost = 0, cost_uplift = 0, cost_uplift_ratio = 0;
};
QZ_JSON(BidEdrInfo, recommended_bid, bid_increase_ratio, estimated_cost, cost_uplift, cost_uplift_ratio)

struct BudgetEdrInfo {
  // Nine doubles; impression is a double too, not an integer count.
  double recommended_budget = 0, budget_increase_ratio = 0, estimated_conversion = 0, conversion_uplift = 0,
         conversion_uplift_ratio = 0, cpa = 0, cpa_uplift = 0, cpa_uplift_ratio = 0, impression = 0;
};
QZ_JSON(BudgetEdrInfo, recommended_budget, budget_increase_ratio, estimated_conversion, conversion_uplift,
        conversion_uplift_ratio, cpa, cpa_uplift, cpa_uplift_ratio, impression)

struct BidAndBudgetSuggestion {
  std::string suggestion_time, suggestion_id, issue_suggestion, ad_id;
  // bid and budget sit beside suggest_bid and suggest_budget as separate doubles, and nothing here
  // derives one pair from the other.
  double bid = 0, budget = 0, suggest_bid = 0, suggest_budget = 0, cost_floor = 0;
  std::vector<BidEdrInfo> bid_edr_info;
  std::vector<BudgetEdrInfo> budget_edr_info;
};
QZ_JSON(BidAndBudgetSuggestion, suggestion_time, suggestion_id, issue_suggestion, ad_id, bid, budget, suggest_bid,
        suggest_budget, cost_floor, bid_edr_info, budget_edr_info)

struct EventTrackSuggestion {
  std::string suggestion_time, suggestion_id, issue_suggestion, pixel_id, pixel_code;
};
QZ_JSON(EventTrackSuggestion, suggestion_time, suggestion_id, issue_suggestion, pixel_id, pixel_code)

struct DiagnosisSuggestion {
  // Three lists, one per kind of suggestion. Each kind repeats suggestion_time, suggestion_id and
  // issue_suggestion in its own record.
  std::vector<CreativeSuggestion> creative;
  std::vector<BidAndBudgetSuggestion> bid_and_budget;
  std::vector<EventTrackSuggestion> event_track;
};
QZ_JSON(DiagnosisSuggestion, creative, bid_and_budget, event_track)

struct Diagnosis {
  std::string diagnosis_time;
  std::vector<DiagnosisSuggestion> suggestions;
};
QZ_JSON(Diagnosis, diagnosis_time, suggestions)

struct DiagnosisResult {
  std::string adgroup_id, adgroup_name;
  Diagnosis diagnosis;
};
QZ_JSON(DiagnosisResult, adgroup_id, adgroup_name, diagnosis)

struct DiagnosisGetResponse {
  std::vector<DiagnosisResult> results;
};
QZ_JSON(DiagnosisGetResponse, results)

struct BidRecommendRequest {
  // The snake_case names are the JSON keys, and like the targeting requests the struct carries its
  // own Validate.
  std::string advertiser_id, campaign_id, objective_type;
  std::vector<std::string> location_ids;
  std::string external_action;

  Status Validate() const;
};
// Only campaign_id carries kOmitEmpty, so it is the one key dropped when empty.
QZ_JSON_FIELDS(BidRecommendRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("campaign_id", campaign_id, json::kOmitEmpty),
               QZ_JSON_KEY("objective_type", objective_type), QZ_JSON_KEY("location_ids", location_ids),
               QZ_JSON_KEY("external_action", external_action))

struct BidRecommendResponse {
  double bid = 0;
};
QZ_JSON(BidRecommendResponse, bid)

struct OpenURLRequest {
  // URLType must be non-empty and in openURLTypes. URL is only checked for being non-empty.
  std::string AdvertiserID, URL, URLType;
};

struct OpenURLResponse {
  std::string open_url;
  std::vector<std::string> supported_regions;
};
QZ_JSON(OpenURLResponse, open_url, supported_regions)

struct URLValidateRequest {
  std::string AdvertiserID, URL;
};

struct URLValidateInfo {
  // All three flags start false, so a default-made record reads as neither a valid URL nor a
  // scheme link.
  bool is_scheme_link = false, is_valid_url = false, is_valid_scheme = false;
};
QZ_JSON(URLValidateInfo, is_scheme_link, is_valid_url, is_valid_scheme)

struct URLInfoBlock {
  URLValidateInfo validate_info;
};
QZ_JSON(URLInfoBlock, validate_info)

struct URLValidateResponse {
  // Both blocks are optional, so an answer may hold either, both or neither.
  std::optional<URLInfoBlock> landing_page_url_info, url_info;

  // The landing-page block's answer when present, else the URL block's, else all false.
  URLValidateInfo Validate() const {
    // Checked first, so with both blocks present url_info is ignored. A landing block with
    // is_valid_url false and a URL block with true gives false.
    if (landing_page_url_info) return landing_page_url_info->validate_info;
    if (url_info) return url_info->validate_info;
    // With neither block present, the default record is returned. It cannot be told apart from a
    // block whose three flags are all false.
    return {};
  }
};
QZ_JSON(URLValidateResponse, landing_page_url_info, url_info)

Result<core::Query> BuildDiagnosisSearchHealthQuery(const DiagnosisSearchHealthRequest& req);
Result<core::Answer<DiagnosisSearchHealthResponse>> GetDiagnosisSearchHealth(const core::Client& c,
                                                                             const DiagnosisSearchHealthRequest& req);
Result<core::Query> BuildDiagnosisGetQuery(const DiagnosisGetRequest& req);
Result<core::Answer<DiagnosisGetResponse>> GetDiagnosis(const core::Client& c, const DiagnosisGetRequest& req);
Result<core::Answer<BidRecommendResponse>> RecommendBid(const core::Client& c, const BidRecommendRequest& req);
Result<core::Query> BuildOpenURLQuery(const OpenURLRequest& req);
Result<core::Answer<OpenURLResponse>> GetOpenURL(const core::Client& c, const OpenURLRequest& req);
Result<core::Answer<URLValidateResponse>> ValidateURL(const core::Client& c, const URLValidateRequest& req);

}  // namespace qz::api::tool

namespace qz::api::tool {

// ---- fixed enumerations: carriers, devices, OS versions, phone regions, time zones, languages -

struct CarrierValue {
  // hni_id and in_use describe one entry of Carrier::value. in_use appears again at carrier level.
  std::string hni_id;
  bool in_use = false;
};
QZ_JSON(CarrierValue, hni_id, in_use)

struct Carrier {
  // This in_use is a separate key from each CarrierValue::in_use, and nothing in this struct
  // combines them.
  std::string carrier_id, name;
  bool in_use = false;
  std::vector<CarrierValue> value;
};
QZ_JSON(Carrier, carrier_id, name, in_use, value)

struct CarrierCountry {
  // Carriers are grouped per country_code, so the answer is a list of lists.
  std::string country_code;
  std::vector<Carrier> carriers;
};
QZ_JSON(CarrierCountry, country_code, carriers)

struct CarrierResponse {
  std::vector<CarrierCountry> countries;
};
QZ_JSON(CarrierResponse, countries)

struct DeviceModel {
  // A record may fill the model pair or the meta pair of ID and name, and ID() and Name() choose
  // between them.
  std::string device_model_id, device_model_name, device_meta_id, device_meta_name;
  std::vector<std::string> child_device_ids;
  bool is_active = false;
  std::string level, os_type;

  // Falls back to device_meta_id only when device_model_id is empty, so an empty model ID with
  // meta ID 42 gives 42. The result is a reference into this record and must not outlive it.
  const std::string& ID() const { return device_model_id.empty() ? device_meta_id : device_model_id; }
  // Chosen independently of ID(). A record with a model ID but only a meta name yields the model
  // ID together with the meta name.
  const std::string& Name() const { return device_model_name.empty() ? device_meta_name : device_model_name; }
};
QZ_JSON(DeviceModel, device_model_id, device_model_name, device_meta_id, device_meta_name, child_device_ids,
        is_active, level, os_type)

struct DeviceModelResponse {
  std::vector<DeviceModel> device_models;
};
QZ_JSON(DeviceModelResponse, device_models)

struct OSVersion {
  std::string os_id, os_type, version, name;
};
QZ_JSON(OSVersion, os_id, os_type, version, name)

struct OSVersionResponse {
  std::vector<OSVersion> os_versions;
};
QZ_JSON(OSVersionResponse, os_versions)

struct PhoneRegionCodeInfo {
  std::string phone_region_name, phone_region_code, phone_region_calling_code;
};
QZ_JSON(PhoneRegionCodeInfo, phone_region_name, phone_region_code, phone_region_calling_code)

struct PhoneRegionCodeResponse {
  std::vector<PhoneRegionCodeInfo> phone_region_code_infos;
};
QZ_JSON(PhoneRegionCodeResponse, phone_region_code_infos)

struct TimezoneInfo {
  // gmt_offset is kept as a string, not parsed into a number.
  std::string timezone, gmt_offset;
};
QZ_JSON(TimezoneInfo, timezone, gmt_offset)

struct TimezoneResponse {
  std::vector<TimezoneInfo> timezones;
};
QZ_JSON(TimezoneResponse, timezones)

struct Language {
  std::string code, name;
};
QZ_JSON(Language, code, name)

struct ListLanguagesResponse {
  std::vector<Language> languages;
};
QZ_JSON(ListLanguagesResponse, languages)

// The query of the lookups that take nothing but the advertiser ("advertiser_id is required").
Result<core::Query> advertiserQuery(std::string_view advertiserID);
// GetCarrier and GetDeviceModel take only the advertiser, like the lookups built on
// advertiserQuery.
Result<core::Answer<CarrierResponse>> GetCarrier(const core::Client& c, std::string_view advertiserID);
Result<core::Answer<DeviceModelResponse>> GetDeviceModel(const core::Client& c, std::string_view advertiserID);
// It also needs os_type, so it cannot use advertiserQuery. It fails on an empty advertiser or on
// an OS type other than ANDROID or IOS.
Result<core::Query> BuildOSVersionQuery(std::string_view advertiserID, std::string_view osType);
Result<core::Answer<OSVersionResponse>> GetOSVersion(const core::Client& c, std::string_view advertiserID,
                                                     std::string_view osType);
Result<core::Answer<PhoneRegionCodeResponse>> GetPhoneRegionCode(const core::Client& c,
                                                                 std::string_view advertiserID);
Result<core::Answer<TimezoneResponse>> GetTimezones(const core::Client& c, std::string_view advertiserID);
// Built on advertiserQuery, so an empty advertiser ID fails before any request.
Result<core::Answer<ListLanguagesResponse>> ListLanguages(const core::Client& c, std::string_view advertiserID);

}  // namespace qz::api::tool
