// Brand Safety Hub settings of an ad account (/quazel_inventory_filters/get/ and /update/).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::quazel_inventory_filters {

// Update sends this as JSON. Validate requires advertiser_id and a set cover_all_ad_objectives,
// and the other fields may stay empty.
struct UpdateRequest {
  std::string advertiser_id;
  // Optional so that false can be told apart from not given; only an unset value fails Validate,
  // and false passes.
  std::optional<bool> cover_all_ad_objectives;
  std::string brand_safety_type;
  std::vector<std::string> category_exclusion_ids;
  std::string vertical_sensitivity_id;

  Status Validate() const;
};
// advertiser_id is always written, while the other four keys carry kOmitEmpty, so empty values are
// left out of the body.
QZ_JSON_FIELDS(UpdateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("cover_all_ad_objectives", cover_all_ad_objectives, json::kOmitEmpty),
               QZ_JSON_KEY("brand_safety_type", brand_safety_type, json::kOmitEmpty),
               QZ_JSON_KEY("category_exclusion_ids", category_exclusion_ids, json::kOmitEmpty),
               QZ_JSON_KEY("vertical_sensitivity_id", vertical_sensitivity_id, json::kOmitEmpty))

struct GetResponse {
  // Same four settings fields as UpdateResponse, and as UpdateRequest without advertiser_id.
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
