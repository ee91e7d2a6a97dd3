// Legacy Auvana (Novaro) campaigns under /campaign/nvo/: create, update, creative status,
// creative-level report and quota.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::campaign {

// Keys that ValidateNvoCreateBody requires to be present in a create body.
inline constexpr std::string_view nvoCreateRequiredFields[] = {
    "advertiser_id", "objective_type", "campaign_name", "promotion_type", "optimization_goal", "billing_event",
    "location_ids",  "media_info_list", "budget",       "schedule_type",  "schedule_start_time"};
// An update body needs only these two keys to pass validation.
inline constexpr std::string_view nvoUpdateRequiredFields[] = {"advertiser_id", "campaign_id"};

// Decoded answer of both CreateNvo and UpdateNvo.
struct NvoCampaignSummary {
  std::string advertiser_id, campaign_id, campaign_name, operation_status, campaign_secondary_status;
  bool is_novaro = false;
  std::string objective_type, nvo_type, web_all_in_one_catalog_status, app_promotion_type, promotion_type,
      optimization_goal, bid_type, billing_event;
  // The budget is a double, not an integer amount, and defaults to 0 when absent.
  double budget = 0;
  std::string budget_mode, schedule_type, schedule_start_time, schedule_end_time, create_time, modify_time;
};
QZ_JSON(NvoCampaignSummary, advertiser_id, campaign_id, campaign_name, operation_status, campaign_secondary_status,
        is_novaro, objective_type, nvo_type, web_all_in_one_catalog_status, app_promotion_type, promotion_type,
        optimization_goal, bid_type, billing_event, budget, budget_mode, schedule_type, schedule_start_time,
        schedule_end_time, create_time, modify_time)

struct NvoMaterialStatusUpdateRequest {
  std::string advertiser_id, campaign_id;
  std::vector<std::string> ad_material_ids;
  std::string material_status;

  // Tests only that each field is non-empty. The 1-20 count and the ENABLE/DISABLE values appear
  // in its messages but are not checked.
  Status Validate() const;
};
QZ_JSON(NvoMaterialStatusUpdateRequest, advertiser_id, campaign_id, ad_material_ids, material_status)

struct NvoMaterialStatusUpdateResponse {
  std::string campaign_id;
  std::vector<std::string> ad_material_ids;
  std::string material_status;
};
QZ_JSON(NvoMaterialStatusUpdateResponse, campaign_id, ad_material_ids, material_status)

// The arguments of the report query (never sent as JSON).
struct NvoReportGetRequest {
  // Members use CamelCase because BuildNvoReportGetQuery maps each one to its snake_case query key
  // itself.
  std::string AdvertiserID;
  std::vector<std::string> CampaignIDs;
  std::string MaterialType;
  // Sent only when set: nullopt leaves is_include_removed_material out of the query, while false
  // sends it as false.
  std::optional<bool> IncludeRemoved;
  std::vector<std::string> Metrics;
  // Same rule as IncludeRemoved: query_lifetime is added only when the optional holds a value.
  std::optional<bool> QueryLifetime;
  std::string StartDate, EndDate;
  // Both default to 0 and are passed to the builder's positive helper.
  int64_t Page = 0, PageSize = 0;
};

struct NvoReportDimensions {
  std::string material_id, campaign_id, catalog_id;
};
QZ_JSON(NvoReportDimensions, material_id, campaign_id, catalog_id)
struct NvoReportRow {
  NvoReportDimensions dimensions;
  // Keyed by metric name. Values stay json::Any so each metric keeps whatever JSON type the answer
  // used.
  std::map<std::string, json::Any> metrics;
};
QZ_JSON(NvoReportRow, dimensions, metrics)
using NvoReportPageInfo = core::NamedPageInfo<"NvoReportPageInfo">;
struct NvoReportGetResponse {
  std::vector<NvoReportRow> list;
  // Optional, so a report answer without page_info decodes to nullopt.
  std::optional<NvoReportPageInfo> page_info;
};
QZ_JSON(NvoReportGetResponse, list, page_info)

struct NvoQuotaGetResponse {
  int64_t total_quota = 0, used_quota = 0;
  std::vector<std::string> used_campaign_ids, active_campaign_ids;

  // used_campaign_ids when not empty, else active_campaign_ids.
  const std::vector<std::string>& CampaignIDs() const {
    // Returns a reference into this object, valid only while the response lives. For example, used
    // {} and active {"7"} gives {"7"}, and used {"5"} gives {"5"} whatever active holds.
    return used_campaign_ids.empty() ? active_campaign_ids : used_campaign_ids;
  }
};
QZ_JSON(NvoQuotaGetResponse, total_quota, used_quota, used_campaign_ids, active_campaign_ids)

Status ValidateNvoCreateBody(std::string_view body);
// The update check uses nvoUpdateRequiredFields, which holds only advertiser_id and campaign_id.
Status ValidateNvoUpdateBody(std::string_view body);
Result<core::Answer<NvoCampaignSummary>> CreateNvo(const core::Client& c, std::string_view body);
Result<core::Answer<NvoCampaignSummary>> UpdateNvo(const core::Client& c, std::string_view body);
Result<core::Answer<NvoMaterialStatusUpdateResponse>> UpdateNvoMaterialStatus(
    const core::Client& c, const NvoMaterialStatusUpdateRequest& req);
// Split from GetNvoReport so the query can be built and checked without a client.
Result<core::Query> BuildNvoReportGetQuery(const NvoReportGetRequest& req);
Result<core::Answer<NvoReportGetResponse>> GetNvoReport(const core::Client& c, const NvoReportGetRequest& req);
Result<core::Answer<NvoQuotaGetResponse>> GetNvoQuota(const core::Client& c, std::string_view advertiserID);

}  // namespace qz::api::campaign
