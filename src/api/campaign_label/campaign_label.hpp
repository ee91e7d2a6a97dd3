// Campaign labels (GET /campaign_label/get/).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::campaign_label {

// Holds two entries. Inside BuildListQuery and List, the parameter named labelTypes hides this
// array.
extern const std::string_view labelTypes[2];  // GENERAL, MARKETING_EVENT

// All label fields, including create_time, are kept as strings.
struct CampaignLabel {
  std::string campaign_label_id, campaign_label_name, campaign_label_type, campaign_label_color, create_time;
};
QZ_JSON(CampaignLabel, campaign_label_id, campaign_label_name, campaign_label_type, campaign_label_color, create_time)

using PageInfo = core::PageInfo;

// Decoded answer of List.
struct ListResponse {
  std::vector<CampaignLabel> list;
  // A plain PageInfo rather than std::optional, so an absent page_info reads as zero values.
  PageInfo page_info;  // zero when the answer has none
};
QZ_JSON(ListResponse, list, page_info)

Result<core::Query> BuildListQuery(std::string_view advertiserID, const std::vector<std::string>& labelIDs,
                                   const std::vector<std::string>& labelNames,
                                   const std::vector<std::string>& labelTypes, int64_t page, int64_t pageSize);
// Takes the same arguments as BuildListQuery, including page and pageSize as int64_t.
Result<core::Answer<ListResponse>> List(const core::Client& c, std::string_view advertiserID,
                                        const std::vector<std::string>& labelIDs,
                                        const std::vector<std::string>& labelNames,
                                        const std::vector<std::string>& labelTypes, int64_t page, int64_t pageSize);

}  // namespace qz::api::campaign_label
