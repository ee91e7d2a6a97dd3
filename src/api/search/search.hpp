// Targetable locations of an advertiser (GET /search/region/).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::search {

struct RegionItem {
  std::string region_id, region_name, region_level, country_code, parent_id, area_type;
  bool support_below_18 = false;
};
QZ_JSON(RegionItem, region_id, region_name, region_level, country_code, parent_id, area_type, support_below_18)

struct RegionResponse {
  std::vector<RegionItem> region_list;
};
QZ_JSON(RegionResponse, region_list)

// language is sent only when not empty.
Result<core::Answer<RegionResponse>> GetRegion(const core::Client& c, std::string_view advertiserID,
                                               std::string_view language);

}  // namespace qz::api::search
