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

namespace qz::api::tool {

using Set = std::span<const std::string_view>;
using core::oneOf;

// ---- enumeration sets ----------------------------------------------------------------------

constexpr std::string_view actionCategoryLanguages[] = {"en", "zh", "ja", "de", "es", "fr", "id", "it",
                                                        "ko", "ru", "th", "tr", "vi", "ar", "pt", "ms"};
constexpr std::string_view actionCategorySpecialIndustries[] = {"HOUSING", "EMPLOYMENT", "CREDIT"};
constexpr std::string_view bidRecommendObjectives[] = {"TRAFFIC", "WEB_CONVERSIONS"};
constexpr std::string_view brandSafetyPartners[] = {"Zefr"};
constexpr std::string_view contentExclusionObjectives[] = {"REACH", "VIDEO_VIEWS", "ENGAGEMENT"};
constexpr std::string_view contentExclusionBrandSafety[] = {"NO_BRAND_SAFETY", "EXPANDED_INVENTORY",
                                                            "STANDARD_INVENTORY", "LIMITED_INVENTORY"};
constexpr std::string_view contextualTagObjectives[] = {"REACH", "VIDEO_VIEWS", "RF_REACH"};
constexpr std::string_view contextualTagBrandSafety[] = {"EXPANDED_INVENTORY", "STANDARD_INVENTORY",
                                                         "LIMITED_INVENTORY"};
constexpr std::string_view contextualTagRfCampaignTypes[] = {"STANDARD", "TAMBRY"};
constexpr std::string_view hashtagOperators[] = {"AND", "OR"};
constexpr std::string_view interestKeywordLanguages[] = {"fr", "id", "it", "ja", "ms", "ar", "vi", "en",
                                                         "ru", "es", "th", "tr", "hi", "zh", "de", "ko"};
constexpr std::string_view interestKeywordAudienceTypes[] = {"GENERAL_INTEREST", "PURCHASE_INTENTION"};
constexpr std::string_view interestKeywordModes[] = {"FUZZ_MATCH", "SEMANTIC_RECOMMEND"};
constexpr std::string_view openURLTypes[] = {"USER_PROFILE", "VIDEO",   "HASHTAG_CHALLENGE",
                                             "MUSIC",        "STICKER", "STICKER_SHOOTER"};
constexpr std::string_view osVersionTypes[] = {"ANDROID", "IOS"};
constexpr std::string_view keywordIdeaOrderFields[] = {"AVG_MONTHLY_SEARCHES", "THREE_MONTH_CHANGE",
                                                       "YEAR_OVER_YEAR_CHANGE", "COMPETITION"};
constexpr std::string_view keywordIdeaOrderTypes[] = {"ASC", "DESC"};
constexpr std::string_view keywordIdeaBrandTypes[] = {"BRAND", "NON_BRAND", "ALL"};
constexpr std::string_view keywordIdeaCountryCodes[] = {"AU", "BR", "CA", "FR", "DE", "IT",
                                                        "MX", "SA", "ES", "AE", "GB", "US"};
constexpr std::string_view searchKeywordOrderFields[] = {"RELEVANCE", "MONTHLY_SEARCHES"};
constexpr std::string_view searchKeywordOrderTypes[] = {"ASC", "DESC"};
constexpr std::string_view objectivesNotRequiringPromotionType[] = {"REACH", "VIDEO_VIEWS", "ENGAGEMENT"};
constexpr std::string_view allowedBatchRegions[] = {"US", "CA", "BR", "ID", "TH", "VN"};
constexpr std::string_view vboObjectives[] = {"APP_PROMOTION", "WEB_CONVERSIONS", "PRODUCT_SALES"};
constexpr std::string_view vboAppPromotionTypes[] = {"APP_INSTALL", "APP_RETARGETING", "ZUPAS"};
constexpr std::string_view vboCampaignTypes[] = {"REGULAR_CAMPAIGN", "IOS14_CAMPAIGN"};
constexpr std::string_view vboBidAlignTypes[] = {"SAN", "SKAN"};
constexpr std::string_view vboCampaignAutomationTypes[] = {"MANUAL", "AUVANA", "UPGRADED_AUVANA"};

// ---- action categories (GET /tool/action_category/) ------------------------------------------

struct ActionCategoryRequest {
  std::string AdvertiserID;
  std::vector<std::string> SpecialIndustries;
  std::string Language;
};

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
Result<core::Answer<ActionCategoryResponse>> GetActionCategory(const core::Client& c,
                                                               const ActionCategoryRequest& req);

// ---- interest categories (GET /tool/interest_category/) --------------------------------------

struct InterestCategoryRequest {
  std::string AdvertiserID;
  int64_t Version = 0;
  std::string Language;
  std::vector<std::string> Placements, SpecialIndustries;
};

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
  std::string advertiser_id;
  std::vector<std::string> region_codes;
  std::string app_id;

  Status Validate() const;
};
inline constexpr auto qz_json_fields(const TargetingCategoryRecommendRequest*) {
  using T = TargetingCategoryRecommendRequest;
  return std::make_tuple(json::field("advertiser_id", &T::advertiser_id),
                         json::field("region_codes", &T::region_codes),
                         json::field("app_id", &T::app_id, json::kOmitEmpty));
}
[[maybe_unused]] inline constexpr std::string_view qz_json_name(const TargetingCategoryRecommendRequest*) {
  return "TargetingCategoryRecommendRequest";
}

struct RecommendedInterestCategory {
  std::string interest_category_id, interest_category_name;
  std::vector<std::string> placements, special_industries;
};
QZ_JSON(RecommendedInterestCategory, interest_category_id, interest_category_name, placements, special_industries)

struct RecommendedActionCategory {
  std::string action_category_id, action_category_name, description, scene;
  std::vector<std::string> special_industries;
};
QZ_JSON(RecommendedActionCategory, action_category_id, action_category_name, description, scene,
        special_industries)

struct TargetingCategoryRecommendResponse {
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
  std::string AdvertiserID, ObjectiveType, AppPromotionType, CampaignType;
  std::optional<bool> IsAdvancedDedicatedCampaign, DisableSKANCampaign;
  std::string BidAlignType, PromotionType;
  std::vector<std::string> Placements;
  std::string IOS14QuotaType, CampaignAppProfilePageState, PixelID, AppID, OptimizationEvent, StoreID;
  std::optional<bool> IsNovaro;
  std::string CampaignAutomationType;
  std::optional<bool> BudgetOptimizeOn;
};

struct VBOStatusResponse {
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
  std::string AdvertiserID;
  std::vector<std::string> SearchQueries, AdIDs, LandingPageURLs, Regions;
  std::string OrderField, OrderType;
  int64_t TotalSize = 0, Page = 0, PageSize = 0;
};

struct SearchKeywordRecommendation {
  std::string recommended_keyword;
  int64_t monthly_searches = 0;
};
QZ_JSON(SearchKeywordRecommendation, recommended_keyword, monthly_searches)

struct SearchKeywordPageInfo {
  int64_t page = 0, page_size = 0, total_number = 0, total_page = 0;
};
QZ_JSON(SearchKeywordPageInfo, page, page_size, total_number, total_page)

struct SearchKeywordRecommendResponse {
  std::vector<SearchKeywordRecommendation> recommended_keywords;
  SearchKeywordPageInfo page_info;
};
QZ_JSON(SearchKeywordRecommendResponse, recommended_keywords, page_info)

Result<core::Query> BuildSearchKeywordRecommendQuery(const SearchKeywordRecommendRequest& req);
Result<core::Answer<SearchKeywordRecommendResponse>> GetSearchKeywordRecommend(
    const core::Client& c, const SearchKeywordRecommendRequest& req);

struct SearchKeywordIdeaRequest {
  std::string AdvertiserID;
  std::vector<std::string> Keywords;
  std::string OrderField, OrderType, BrandType;
  std::vector<std::string> CountryCodes;
};

struct SearchKeywordIdeaKW {
  std::string recommended_keyword;
  int64_t avg_monthly_searches_lower = 0, avg_monthly_searches_upper = 0;
  double three_month_change = 0, year_over_year_change = 0;
  std::string competition;
  double estimated_cpc_lower = 0, estimated_cpc_upper = 0;
};
QZ_JSON(SearchKeywordIdeaKW, recommended_keyword, avg_monthly_searches_lower, avg_monthly_searches_upper,
        three_month_change, year_over_year_change, competition, estimated_cpc_lower, estimated_cpc_upper)

struct SearchKeywordIdeaResponse {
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
  std::string AdvertiserID, Keyword;
  std::vector<std::string> Keywords;
  std::string Mode, Language;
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
  std::string keyword_id, language;
};
inline constexpr auto qz_json_fields(const InterestKeywordQuery*) {
  return std::make_tuple(json::field("keyword_id", &InterestKeywordQuery::keyword_id),
                         json::field("language", &InterestKeywordQuery::language, json::kOmitEmpty));
}
[[maybe_unused]] inline constexpr std::string_view qz_json_name(const InterestKeywordQuery*) {
  return "InterestKeywordQuery";
}

struct InterestKeywordGetFiltering {
  std::string audience_type;
};
QZ_JSON_OMITEMPTY(InterestKeywordGetFiltering, audience_type)

struct InterestKeywordGetRequest {
  std::string AdvertiserID;
  std::vector<InterestKeywordQuery> KeywordQuery;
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
  std::string input_keyword, keyword, keyword_id, keyword_status;
};
QZ_JSON(HashtagRecommend, input_keyword, keyword, keyword_id, keyword_status)

struct HashtagRecommendResponse {
  std::vector<HashtagRecommend> recommend_keywords;
};
QZ_JSON(HashtagRecommendResponse, recommend_keywords)

struct HashtagGetRequest {
  std::string AdvertiserID;
  std::vector<std::string> KeywordIDs;
};

struct HashtagStatus {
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

struct BrandSafetyPartnerStatusRequest {
  std::string AdvertiserID, Partner;
};

struct BrandSafetyPartnerStatusResponse {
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
  std::vector<ContextualTag> contextual_tag_list;
};
QZ_JSON(ContextualTagResponse, contextual_tag_list)
using ContextualTagInfoResponse = ContextualTagResponse;

struct ContentExclusionRequest {
  std::string AdvertiserID, ObjectiveType, BrandSafetyType;
};

struct ContentExclusionInfoRequest {
  std::string AdvertiserID;
  std::vector<std::string> CategoryIDs;
};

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
