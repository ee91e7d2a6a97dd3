// Campaigns: the asynchronous copy of a manually built campaign
// (POST /campaign/copy/task/create/, GET /campaign/copy/task/check/).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::campaign {

// ---- campaign copy task create ----------------------------------------------------------

inline constexpr std::string_view copyTaskCreateRequiredFields[] = {"advertiser_id", "campaign_id",
                                                                          "request_id"};

// Entry of adgroup_error_list, pairing an ad group id with the error text read from the create
// answer.
struct CopyTaskCreateAdgroupError {
  std::string adgroup_id;
  std::string error_message;
};
QZ_JSON(CopyTaskCreateAdgroupError, adgroup_id, error_message)

struct CopyTaskCreateSummary {
  // The id to pass as taskID to CopyTaskCheck to follow this copy.
  std::string task_id;
  std::vector<CopyTaskCreateAdgroupError> adgroup_error_list;
};
QZ_JSON(CopyTaskCreateSummary, task_id, adgroup_error_list)

// "body is empty" / "body is not a JSON object: %w" / "missing required fields: %v".
Status ValidateCopyTaskCreateBody(std::string_view body);
// Checks the merged body and posts it unchanged.
Result<core::Answer<CopyTaskCreateSummary>> CopyTaskCreate(const core::Client& c, std::string_view body);

// ---- campaign copy task check -----------------------------------------------------------

struct CopyTaskCheckInfo {
  // Each total pairs with a success count. For example, total_ad_count 10 and success_ad_count 7
  // leaves 3 ads not counted as copied.
  int64_t total_ad_count = 0;
  int64_t success_ad_count = 0;
  int64_t total_smart_creative_adgroup_count = 0;
  int64_t success_smart_creative_adgroup_count = 0;
};
QZ_JSON(CopyTaskCheckInfo, total_ad_count, success_ad_count, total_smart_creative_adgroup_count,
        success_smart_creative_adgroup_count)

struct CopySmartCreativeResult {
  // Defaults to false, so a decoded object without is_success reads as not successful.
  bool is_success = false;
  std::vector<std::string> smart_creative_error_list;
};
QZ_JSON(CopySmartCreativeResult, is_success, smart_creative_error_list)

struct CopyAdResult {
  bool is_success = false;
  std::string ad_id;
  std::string ad_name;
  std::vector<std::string> ad_error_list;
};
QZ_JSON(CopyAdResult, is_success, ad_id, ad_name, ad_error_list)

struct CopyAdgroupResult {
  std::string adgroup_id;
  std::string adgroup_name;
  int64_t total_ad_count = 0;
  int64_t success_ad_count = 0;
  std::vector<std::string> adgroup_error_list;
  std::string ad_status;
  bool is_smart_creative = false;
  // Stays nullopt unless the answer supplies the object, so check it before dereferencing.
  std::optional<CopySmartCreativeResult> smart_creative_result;
  std::vector<CopyAdResult> ad_result_list;
};
QZ_JSON(CopyAdgroupResult, adgroup_id, adgroup_name, total_ad_count, success_ad_count, adgroup_error_list,
        ad_status, is_smart_creative, smart_creative_result, ad_result_list)

struct CopyTaskCheckResult {
  std::string campaign_id;
  std::string campaign_name;
  std::vector<std::string> campaign_error_infos;
  // One entry per copied ad group, each with its own per-ad results in ad_result_list.
  std::vector<CopyAdgroupResult> adgroup_result_list;
};
QZ_JSON(CopyTaskCheckResult, campaign_id, campaign_name, campaign_error_infos, adgroup_result_list)

struct CopyTaskCheckResponse {
  // task_status is a plain string and is not mapped to an enum here. task_info and task_result are
  // optional and may be absent from a check answer.
  std::string task_status;
  std::optional<CopyTaskCheckInfo> task_info;
  std::optional<CopyTaskCheckResult> task_result;
};
QZ_JSON(CopyTaskCheckResponse, task_status, task_info, task_result)

Result<core::Answer<CopyTaskCheckResponse>> CopyTaskCheck(const core::Client& c, std::string_view advertiserID,
                                                          std::string_view taskID);

}  // namespace qz::api::campaign
