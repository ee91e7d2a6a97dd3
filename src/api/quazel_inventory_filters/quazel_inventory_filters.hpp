// Brand Safety Hub settings of an ad account (/quazel_inventory_filters/get/ and /update/).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::quazel_inventory_filters {

struct UpdateRequest {
  std::string advertiser_id;
  std::optional<bool> cover_all_ad_objectives;
  std::string brand_safety_type;
  std::vector<std::string> category_exclusion_ids;
  std::string vertical_sensitivity_id;

  Status Validate() const;
};
inline constexpr auto qz_json_fields(const UpdateRequest*) {
  using T = UpdateRequest;
  return std::make_tuple(json::field("advertiser_id", &T::advertiser_id),
                         json::field("cover_all_ad_objectives", &T::cover_all_ad_objectives, json::kOmitEmpty),
                         json::field("brand_safety_type", &T::brand_safety_type, json::kOmitEmpty),
                         json::field("category_exclusion_ids", &T::category_exclusion_ids, json::kOmitEmpty),
                         json::field("vertical_sensitivity_id", &T::vertical_sensitivity_id, json::kOmitEmpty));
}

struct GetResponse {
  std::optional<bool> cover_all_ad_objectives;
  std::string brand_safety_type;
  std::vector<std::string> category_exclusion_ids;
  std::string vertical_sensitivity_id;
};
QZ_JSON(GetResponse, cover_all_ad_objectives, brand_safety_type, category_exclusion_ids, vertical_sensitivity_id)

struct UpdateResponse {
  std::optional<bool> cover_all_ad_objectives;
  std::string brand_safety_type;
  std::vector<std::string> category_exclusion_ids;
  std::string vertical_sensitivity_id;
};
QZ_JSON(UpdateResponse, cover_all_ad_objectives, brand_safety_type, category_exclusion_ids, vertical_sensitivity_id)

Result<core::Answer<GetResponse>> Get(const core::Client& c, std::string_view advertiserID);
// The answer's data is decoded only when present.
Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req);

}  // namespace qz::api::quazel_inventory_filters
