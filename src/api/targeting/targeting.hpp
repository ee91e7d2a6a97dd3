// Interest, behaviour and hashtag taxonomy (GET /targeting/search/).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::targeting {

// The sub-targeting types allowed in each search mode.
constexpr std::string_view noKeywordSubTypes[] = {"GENERAL_INTEREST", "PURCHASE_INTENTION", "VIDEO_INTERACTION",
                                                  "CREATOR_INTERACTION", "HASHTAG_INTERACTION"};
// Allowed with two or more search keywords; HASHTAG_INTERACTION is the only type present in all
// three sets.
constexpr std::string_view multiKeywordSubTypes[] = {"ADDITIONAL_INTEREST", "HASHTAG_INTERACTION"};
// Allowed with exactly one keyword; holds every member of noKeywordSubTypes plus
// ADDITIONAL_INTEREST.
constexpr std::string_view allSubTypes[] = {"GENERAL_INTEREST",  "ADDITIONAL_INTEREST", "PURCHASE_INTENTION",
                                            "VIDEO_INTERACTION", "CREATOR_INTERACTION", "HASHTAG_INTERACTION"};
// Checked only when SearchRequest::Language is non-empty; the comparison is exact, so "EN" fails.
constexpr std::string_view validLanguages[] = {"ar", "cs", "de", "en", "es", "fr", "id", "it", "ja", "ko",
                                               "ms", "pl", "pt", "ru", "sv", "th", "tr", "vi", "zh"};
constexpr std::string_view validSpecialIndustries[] = {"HOUSING", "EMPLOYMENT", "CREDIT"};

using core::oneOf;

// Built by the caller and checked by Validate before BuildSearchQuery turns it into query keys;
// AdvertiserID and TargetingType are required.
struct SearchRequest {
  std::string AdvertiserID;
  std::string TargetingType;
  std::vector<std::string> SubTargetingTypes;
  std::vector<std::string> SearchKeywords;
  std::string Language;
  std::vector<std::string> SpecialIndustries;

  Status Validate() const;
};

// Nests SpecialIndustries under the filtering query key as a special_industries list.
struct SearchFiltering {
  std::vector<std::string> special_industries;
};
QZ_JSON(SearchFiltering, special_industries)

struct TargetingCategory {
  std::string sub_targeting_type, id, name;
  std::vector<std::string> supported_special_industries;
  // Optional so a missing level differs from level 0.
  std::optional<int64_t> level;
  std::vector<std::string> children_ids;
  std::string hashtag_type;
};
QZ_JSON(TargetingCategory, sub_targeting_type, id, name, supported_special_industries, level, children_ids,
        hashtag_type)

struct CategoryGroup {
  std::vector<TargetingCategory> list_result;
  json::OrderedMap<std::vector<TargetingCategory>> search_result;  // keywords in the order received
};
QZ_JSON(CategoryGroup, list_result, search_result)

struct SearchResponse {
  // One optional group per sub-targeting type, named after the type in lower case.
  std::optional<CategoryGroup> general_interest, additional_interest, purchase_intention, video_interaction,
      creator_interaction, hashtag_interaction;
};
QZ_JSON(SearchResponse, general_interest, additional_interest, purchase_intention, video_interaction,
        creator_interaction, hashtag_interaction)

Result<core::Query> BuildSearchQuery(const SearchRequest& req);
// Fails before sending when validation or query building fails.
Result<core::Answer<SearchResponse>> Search(const core::Client& c, const SearchRequest& req);

}  // namespace qz::api::targeting
