// Ad groups: reads, quota, appeal (/adgroup/...) and Reach & Frequency ad groups (/adgroup/rf/...).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::adgroup {

// ---- adgroup get ------------------------------------------------------------------------

struct AdgroupGetFilter {
  // Filter for /adgroup/get/. Every field may be left unset, and BuildAdgroupGetQuery passes the
  // whole struct under the key filtering without checking any value.
  std::string campaign_automation_type;
  std::vector<std::string> campaign_ids;
  std::vector<std::string> campaign_system_origins;
  std::vector<std::string> adgroup_ids;
  std::string adgroup_name;
  std::string primary_status;
  std::string secondary_status;
  std::string objective_type;
  std::vector<std::string> buying_types;
  std::string optimization_goal;
  std::string promotion_type;
  std::string bid_strategy;
  std::string creative_material_mode;
  std::vector<std::string> billing_events;
  std::string creation_filter_start_time;
  std::string creation_filter_end_time;
  // Optional, so an explicit false can be told apart from not filtering on split tests at all.
  std::optional<bool> split_test_enabled;
};
// Uses the omit-empty variant of the JSON macro, unlike the response types below, which use plain
// QZ_JSON.
QZ_JSON_OMITEMPTY(AdgroupGetFilter, campaign_automation_type, campaign_ids, campaign_system_origins, adgroup_ids,
                  adgroup_name, primary_status, secondary_status, objective_type, buying_types, optimization_goal,
                  promotion_type, bid_strategy, creative_material_mode, billing_events,
                  creation_filter_start_time, creation_filter_end_time, split_test_enabled)

struct AdgroupGetRequest {
  // Required: BuildAdgroupGetQuery fails when this is empty. None of the other fields can cause a
  // local failure.
  std::string AdvertiserID;
  std::vector<std::string> Fields;
  std::vector<std::string> ExcludeFieldTypesInResponse;
  std::optional<AdgroupGetFilter> Filtering;
  // Both default to 0 and go to the builder's positive() call unchecked, so any range limit is
  // left to the platform.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// One ad group row from /adgroup/get/. budget is the only numeric field; ids, statuses and times
// all arrive as strings.
struct AdgroupInfo {
  std::string advertiser_id, campaign_id, campaign_name, adgroup_id, adgroup_name, promotion_type,
      optimization_goal, bid_type, billing_event, operation_status, secondary_status;
  double budget = 0;
  std::string budget_mode, schedule_type, schedule_start_time, schedule_end_time, create_time, modify_time;
};
QZ_JSON(AdgroupInfo, advertiser_id, campaign_id, campaign_name, adgroup_id, adgroup_name, promotion_type,
        optimization_goal, bid_type, billing_event, operation_status, secondary_status, budget, budget_mode,
        schedule_type, schedule_start_time, schedule_end_time, create_time, modify_time)

using AdgroupPageInfo = core::NamedPageInfo<"AdgroupPageInfo">;

// Decoded reply of GetAdgroups: the rows of the requested page plus paging info held as optional.
struct AdgroupGetResponse {
  std::vector<AdgroupInfo> list;
  std::optional<AdgroupPageInfo> page_info;
};
QZ_JSON(AdgroupGetResponse, list, page_info)

// True when every list and text is empty and split_test_enabled is absent.
Result<core::Query> BuildAdgroupGetQuery(const AdgroupGetRequest& req);
// Builds the query first and stops with its error when that fails. Otherwise it GETs /adgroup/get/
// and decodes the answer.
Result<core::Answer<AdgroupGetResponse>> GetAdgroups(const core::Client& c, const AdgroupGetRequest& req);

// ---- adgroup review-info ----------------------------------------------------------------

struct AdgroupReviewInfoRequest {
  // AdvertiserID and AdgroupIDs must both be non-empty. Lang is optional and is passed as a text
  // parameter.
  std::string AdvertiserID;
  std::vector<std::string> AdgroupIDs;
  std::string Lang;
};

struct AdGroupReview {
  std::string adgroup_id;
  bool is_approved = false;
  std::string review_status, appeal_status;
  std::vector<std::string> forbidden_placements, forbidden_ages, forbidden_locations, forbidden_operation_systems;
  std::string last_audit_time;
  // The platform sends the rejected-ads flag under either key.
  std::optional<bool> contain_rejected_ads;
  // Read through ContainsRejectedAdsBool rather than directly, since either key may be the one
  // filled.
  std::optional<bool> contains_rejected_ads;
  // Rejection details are kept as raw JSON, not decoded into a type.
  std::vector<json::Raw> reject_info;

  // Checks contains_rejected_ads first, then contain_rejected_ads, then falls back to false. For
  // example, contains_rejected_ads=false with contain_rejected_ads=true yields false.
  bool ContainsRejectedAdsBool() const;
};
QZ_JSON(AdGroupReview, adgroup_id, is_approved, review_status, appeal_status, forbidden_placements, forbidden_ages,
        forbidden_locations, forbidden_operation_systems, last_audit_time, contain_rejected_ads,
        contains_rejected_ads, reject_info)

struct AdgroupReviewInfoResponse {
  // Ad-level entries stay raw JSON keyed by string. Only the ad group map below is decoded into
  // AdGroupReview.
  std::map<std::string, json::Raw> ad_review_map;
  // A std::map, so iteration runs in ascending key order.
  std::map<std::string, AdGroupReview> ad_group_review_map;
};
QZ_JSON(AdgroupReviewInfoResponse, ad_review_map, ad_group_review_map)

Result<core::Query> BuildAdgroupReviewInfoQuery(const AdgroupReviewInfoRequest& req);
Result<core::Answer<AdgroupReviewInfoResponse>> GetAdgroupReviewInfo(const core::Client& c,
                                                                     const AdgroupReviewInfoRequest& req);

// ---- adgroup quota ----------------------------------------------------------------------

struct AdgroupQuotaRequest {
  // The only input. BuildAdgroupQuotaQuery fails when it is empty.
  std::string AdvertiserID;
};

struct AdgroupQuotaResponse {
  int64_t total_adgroup_quota = 0;
  int64_t used_adgroup_quota = 0;
};
QZ_JSON(AdgroupQuotaResponse, total_adgroup_quota, used_adgroup_quota)

Result<core::Query> BuildAdgroupQuotaQuery(const AdgroupQuotaRequest& req);
Result<core::Answer<AdgroupQuotaResponse>> GetAdgroupQuota(const core::Client& c, const AdgroupQuotaRequest& req);

// ---- adgroup appeal ---------------------------------------------------------------------

struct AdgroupAppealRequest {
  // Snake_case names here, unlike the GET request structs, because AppealAdgroup marshals this
  // struct directly as the POST body.
  std::string advertiser_id;
  std::string adgroup_id;
  std::string ad_id;
  std::string appeal_reason;
  std::vector<std::string> attachment_list;

  // Checks only advertiser_id and adgroup_id. ad_id, appeal_reason and attachment_list may be
  // empty.
  Status Validate() const;
};
// advertiser_id and adgroup_id have no kOmitEmpty flag; the other three carry it.
QZ_JSON_FIELDS(AdgroupAppealRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("adgroup_id", adgroup_id), QZ_JSON_KEY("ad_id", ad_id, json::kOmitEmpty),
               QZ_JSON_KEY("appeal_reason", appeal_reason, json::kOmitEmpty),
               QZ_JSON_KEY("attachment_list", attachment_list, json::kOmitEmpty))

// Any object (and null) decodes into it.
struct AdgroupAppealResponse {};
// Registered with no fields, so nothing from the reply is kept.
QZ_JSON_FIELDS(AdgroupAppealResponse)

Result<core::Answer<AdgroupAppealResponse>> AppealAdgroup(const core::Client& c, const AdgroupAppealRequest& req);

// ---- adgroup rf ---------------------------------------------------------------------------

inline constexpr std::string_view adgroupRFCreateRequiredFields[] = {
    "advertiser_id",     "request_id",      "campaign_id",     "adgroup_name",        "promotion_type",
    "location_ids",      "rf_purchased_type", "budget",        "purchased_impression", "purchased_reach",
    "schedule_start_time", "schedule_end_time", "frequency",   "frequency_schedule",  "optimization_goal",
};
// Key lists handed to body::validateBodyHasFields. Create needs all fifteen keys in the list
// above; update needs only these two.
inline constexpr std::string_view adgroupRFUpdateRequiredFields[] = {"advertiser_id", "adgroup_id"};

// Shared reply type of CreateAdgroupRF and UpdateAdgroupRF.
struct AdgroupRFSummary {
  std::string advertiser_id, campaign_id, adgroup_id, adgroup_name, promotion_type, optimization_goal,
      rf_purchased_type;
  double budget = 0;
  std::string notice;
};
QZ_JSON(AdgroupRFSummary, advertiser_id, campaign_id, adgroup_id, adgroup_name, promotion_type, optimization_goal,
        rf_purchased_type, budget, notice)

Status ValidateAdgroupRFCreateBody(std::string_view body);
// Both validators delegate to body::validateBodyHasFields with their key list. The body is never
// decoded into a typed request here.
Status ValidateAdgroupRFUpdateBody(std::string_view body);
// Check the merged body and post it unchanged.
Result<core::Answer<AdgroupRFSummary>> CreateAdgroupRF(const core::Client& c, std::string_view body);
// Same flow as CreateAdgroupRF but with the update key list, posting to /adgroup/rf/update/.
Result<core::Answer<AdgroupRFSummary>> UpdateAdgroupRF(const core::Client& c, std::string_view body);

// Both fields are required. BuildAdgroupRFEstimatedInfoQuery fails when either is empty, and
// unlike review info no language is sent.
struct AdgroupRFEstimatedInfoRequest {
  std::string AdvertiserID;
  std::vector<std::string> AdgroupIDs;
};

// Headline estimate figures: impression and reach are integers, while money and frequency values
// are doubles.
struct RFEstimatedBase {
  double budget = 0;
  double cpm = 0;
  int64_t impression = 0;
  int64_t reach = 0;
  double average_frequency = 0;
};
QZ_JSON(RFEstimatedBase, budget, cpm, impression, reach, average_frequency)

struct RFDailyCost {
  double cost = 0;
  std::string date;
};
QZ_JSON(RFDailyCost, cost, date)

struct RFFrequencyBucket {
  int64_t frequency = 0;
  double percentage = 0;
};
QZ_JSON(RFFrequencyBucket, frequency, percentage)

struct RFEstimatedInfo {
  std::string adgroup_id;
  // Optional, unlike the two lists beside it, which are plain vectors.
  std::optional<RFEstimatedBase> base_info;
  std::vector<RFDailyCost> daily_cost;
  std::vector<RFFrequencyBucket> frequency_per_person;
};
QZ_JSON(RFEstimatedInfo, adgroup_id, base_info, daily_cost, frequency_per_person)

struct AdgroupRFEstimatedInfoResponse {
  std::vector<RFEstimatedInfo> estimated_info;
};
QZ_JSON(AdgroupRFEstimatedInfoResponse, estimated_info)

Result<core::Query> BuildAdgroupRFEstimatedInfoQuery(const AdgroupRFEstimatedInfoRequest& req);
Result<core::Answer<AdgroupRFEstimatedInfoResponse>> GetAdgroupRFEstimatedInfo(
    const core::Client& c, const AdgroupRFEstimatedInfoRequest& req);

}  // namespace qz::api::adgroup
