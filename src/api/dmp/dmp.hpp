// Custom audiences (/dmp/...): customer-file uploads and audiences built from them, applying,
// sharing and deleting audiences, lookalike, rule-based and saved audiences.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::dmp {

// ---- customer-file audiences --------------------------------------------------------------

// The input of a data-file upload (never serialised as a whole). An empty signature means the
// file's MD5 is computed.
struct FileUploadRequest {
  // Sent as the advertiser_id form field of the upload and required by Validate.
  std::string AdvertiserID;
  // Path of the local file handed to the upload; required.
  std::string FilePath;
  // Sent as the file_signature value alongside the file. Validate never checks it.
  std::string FileSignature;
  // Sent as the calculate_type form field and required.
  std::string CalculateType;
  // Checks advertiser id, file path and calculate type in that order and returns only the first
  // failure.
  Status Validate() const;
};

struct FileUploadResponse {
  // The platform's path for the uploaded file, the only field read from the upload answer.
  std::string file_path;
};
QZ_JSON(FileUploadResponse, file_path)

Result<core::Answer<FileUploadResponse>> UploadFile(const core::Client& c, const FileUploadRequest& req);

// JSON body of the create call, written by json::tryMarshal through the field list below.
struct CustomAudienceCreateRequest {
  std::string advertiser_id;
  std::string custom_audience_name;
  std::string audience_sub_type;
  std::vector<std::string> file_paths;
  std::string calculate_type;
  // Zero by default. With kOmitEmpty below, a zero value leaves the key out of the body.
  int64_t retention_in_days = 0;
  // Requires advertiser id, name, at least one file path and calculate type. audience_sub_type and
  // retention are never checked.
  Status Validate() const;
};
// Only audience_sub_type and retention_in_days carry kOmitEmpty, so the four required keys are
// written even when empty.
QZ_JSON_FIELDS(CustomAudienceCreateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("custom_audience_name", custom_audience_name),
               QZ_JSON_KEY("audience_sub_type", audience_sub_type, json::kOmitEmpty),
               QZ_JSON_KEY("file_paths", file_paths), QZ_JSON_KEY("calculate_type", calculate_type),
               QZ_JSON_KEY("retention_in_days", retention_in_days, json::kOmitEmpty))

struct CustomAudienceCreateResponse {
  // The new audience's id. Because it is read, CreateCustomAudience decodes without IgnoreFailure,
  // unlike the field-less writes.
  std::string custom_audience_id;
};
QZ_JSON(CustomAudienceCreateResponse, custom_audience_id)

struct CustomAudienceUpdateRequest {
  std::string advertiser_id;
  std::string custom_audience_id;
  std::string custom_audience_name;
  std::string audience_sub_type;
  // Optional for updates, unlike create, and dropped from the body when empty.
  std::vector<std::string> file_paths;
  // Optional and unchecked; written only when non-empty.
  std::string action;
  // Requires only advertiser_id and custom_audience_id.
  Status Validate() const;
};
// Only the two ids lack kOmitEmpty. For example, a rename with just custom_audience_name set
// writes three keys: advertiser_id, custom_audience_id and custom_audience_name.
QZ_JSON_FIELDS(CustomAudienceUpdateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("custom_audience_id", custom_audience_id),
               QZ_JSON_KEY("custom_audience_name", custom_audience_name, json::kOmitEmpty),
               QZ_JSON_KEY("audience_sub_type", audience_sub_type, json::kOmitEmpty),
               QZ_JSON_KEY("file_paths", file_paths, json::kOmitEmpty),
               QZ_JSON_KEY("action", action, json::kOmitEmpty))

// The write answers the program reads nothing from: any `data` passes through.
struct CustomAudienceUpdateResponse {};
// An empty field list, so no key of the answer's data maps to anything.
QZ_JSON_FIELDS(CustomAudienceUpdateResponse)

Result<core::Answer<CustomAudienceCreateResponse>> CreateCustomAudience(const core::Client& c,
                                                                        const CustomAudienceCreateRequest& req);
Result<core::Answer<CustomAudienceUpdateResponse>> UpdateCustomAudience(const core::Client& c,
                                                                        const CustomAudienceUpdateRequest& req);

// One lookalike spec as read back inside an audience's details. Every field maps to a key of the
// same name.
struct CustomAudienceLLSpec {
  std::string source_audience_id;
  bool include_source = false;
  std::string mobile_os, placements;
  std::vector<std::string> location_ids;
  std::string audience_size;
};
QZ_JSON(CustomAudienceLLSpec, source_audience_id, include_source, mobile_os, placements, location_ids, audience_size)

struct CustomAudienceDetail {
  std::string audience_id, msg, audience_sub_type, error_msg;
  bool is_valid = false, is_expiring = false;
  std::string expired_time, name, rule;
  bool is_auto_refresh = false, shared = false, is_creator = false;
  std::string owner_id, create_time, type;
  int64_t cover_num = 0;
  std::string calculate_type;
  // A list, so one audience can report several lookalike specs.
  std::vector<CustomAudienceLLSpec> lookalike_spec;
};
// Every detail field is read under its own name, and rule stays as text.
QZ_JSON(CustomAudienceDetail, audience_id, msg, audience_sub_type, error_msg, is_valid, is_expiring, expired_time, name,
        rule, is_auto_refresh, shared, is_creator, owner_id, create_time, type, cover_num, calculate_type,
        lookalike_spec)

struct CustomAudienceHistory {
  // One history entry. opt_time and the other fields stay as text.
  std::string action, action_detail, editor, msg, opt_time;
};
QZ_JSON(CustomAudienceHistory, action, action_detail, editor, msg, opt_time)

struct CustomAudienceDetailEntry {
  // Optional, so callers must check it before use. The history list can be read either way.
  std::optional<CustomAudienceDetail> audience_details;
  std::vector<CustomAudienceHistory> audience_history;
};
QZ_JSON(CustomAudienceDetailEntry, audience_details, audience_history)

struct CustomAudienceGetResponse {
  std::vector<CustomAudienceDetailEntry> list;
};
QZ_JSON(CustomAudienceGetResponse, list)

struct CustomAudienceGetRequest {
  // The capitalised fields mark a query-side request with no JSON mapping.
  // BuildCustomAudienceGetQuery turns them into query keys.
  std::string AdvertiserID;
  std::vector<std::string> CustomAudienceIDs;
  // Zero by default and passed to the builder's positive().
  int64_t HistorySize = 0;
};

// Fails on an empty advertiser id or an empty id list; otherwise returns the built query.
Result<core::Query> BuildCustomAudienceGetQuery(const CustomAudienceGetRequest& req);
Result<core::Answer<CustomAudienceGetResponse>> GetCustomAudience(const core::Client& c,
                                                                  const CustomAudienceGetRequest& req);

using DMPPageInfo = core::NamedPageInfo<"DMPPageInfo">;

// One row of the paged audience list, a smaller view than CustomAudienceDetail.
struct CustomAudienceListItem {
  std::string audience_id, name, audience_type, calculate_type;
  int64_t cover_num = 0;
  std::string create_time;
  bool is_valid = false, is_expiring = false;
  std::string expired_time;
  bool shared = false, is_creator = false;
};
QZ_JSON(CustomAudienceListItem, audience_id, name, audience_type, calculate_type, cover_num, create_time, is_valid,
        is_expiring, expired_time, shared, is_creator)

struct CustomAudienceListResponse {
  std::vector<CustomAudienceListItem> list;
  // Optional, so callers must check for paging data before reading it.
  std::optional<DMPPageInfo> page_info;
};
QZ_JSON(CustomAudienceListResponse, list, page_info)

struct CustomAudienceListRequest {
  std::string AdvertiserID;
  std::vector<std::string> CustomAudienceIDs;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// Only the advertiser id is required here; the id list may be empty.
Result<core::Query> BuildCustomAudienceListQuery(const CustomAudienceListRequest& req);
Result<core::Answer<CustomAudienceListResponse>> ListCustomAudience(const core::Client& c,
                                                                    const CustomAudienceListRequest& req);

// ---- applying, sharing and deleting ---------------------------------------------------------

struct CustomAudienceApplyRequest {
  std::string advertiser_id;
  std::string custom_audience_id;
  // Must hold at least one ad group id.
  std::vector<std::string> adgroup_ids;
  // Required. The Validate message names Apply and Disconnect as its values, though only emptiness
  // is checked.
  std::string action_mode;
  // Optional and unchecked; left out of the body when empty.
  std::string usage_mode;
  Status Validate() const;
};
QZ_JSON_FIELDS(CustomAudienceApplyRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("custom_audience_id", custom_audience_id), QZ_JSON_KEY("adgroup_ids", adgroup_ids),
               QZ_JSON_KEY("action_mode", action_mode), QZ_JSON_KEY("usage_mode", usage_mode, json::kOmitEmpty))

struct CustomAudienceShareRequest {
  std::string advertiser_id;
  std::vector<std::string> custom_audience_ids;
  std::vector<std::string> shared_advertiser_ids;
  // All three fields are required, and both lists must be non-empty.
  Status Validate() const;
};
// Plain QZ_JSON without omit flags, so all three keys are written.
QZ_JSON(CustomAudienceShareRequest, advertiser_id, custom_audience_ids, shared_advertiser_ids)

struct CustomAudienceShareCancelRequest {
  std::string advertiser_id;
  std::string custom_audience_id;
  // Optional: Validate skips it, and the body leaves it out when empty.
  std::string shared_advertiser_id;
  Status Validate() const;
};
QZ_JSON_FIELDS(CustomAudienceShareCancelRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("custom_audience_id", custom_audience_id),
               QZ_JSON_KEY("shared_advertiser_id", shared_advertiser_id, json::kOmitEmpty))

struct CustomAudienceDeleteRequest {
  std::string advertiser_id;
  std::vector<std::string> custom_audience_ids;
  // Optional and unchecked; left out of the body when empty.
  std::string request_id;
  Status Validate() const;
};
QZ_JSON_FIELDS(CustomAudienceDeleteRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("custom_audience_ids", custom_audience_ids),
               QZ_JSON_KEY("request_id", request_id, json::kOmitEmpty))

// Answers without fields: nothing is read from them.
struct CustomAudienceApplyResponse {};
// These four field-less answers belong to calls that all decode with IgnoreFailure.
QZ_JSON_FIELDS(CustomAudienceApplyResponse)
struct CustomAudienceShareResponse {};
QZ_JSON_FIELDS(CustomAudienceShareResponse)
struct CustomAudienceShareCancelResponse {};
QZ_JSON_FIELDS(CustomAudienceShareCancelResponse)
struct CustomAudienceDeleteResponse {};
QZ_JSON_FIELDS(CustomAudienceDeleteResponse)

Result<core::Answer<CustomAudienceApplyResponse>> ApplyCustomAudience(const core::Client& c,
                                                                      const CustomAudienceApplyRequest& req);
// Both share calls post their request as JSON only after Validate passes.
Result<core::Answer<CustomAudienceShareResponse>> ShareCustomAudience(const core::Client& c,
                                                                      const CustomAudienceShareRequest& req);
Result<core::Answer<CustomAudienceShareCancelResponse>> CancelCustomAudienceShare(
    const core::Client& c, const CustomAudienceShareCancelRequest& req);
Result<core::Answer<CustomAudienceDeleteResponse>> DeleteCustomAudience(const core::Client& c,
                                                                        const CustomAudienceDeleteRequest& req);

using ApplyLogPageInfo = core::NamedPageInfo<"ApplyLogPageInfo">;

// One log row linking an audience to an ad group. action_timestamp stays as text.
struct CustomAudienceApplyLogItem {
  std::string audience_id, adgroup_id, adgroup_name, usage_mode, editor, action_timestamp;
};
QZ_JSON(CustomAudienceApplyLogItem, audience_id, adgroup_id, adgroup_name, usage_mode, editor, action_timestamp)

struct CustomAudienceApplyLogResponse {
  // The answer names the advertiser as well as listing the rows.
  std::string advertiser_id;
  std::vector<CustomAudienceApplyLogItem> list;
  std::optional<ApplyLogPageInfo> page_info;
};
QZ_JSON(CustomAudienceApplyLogResponse, advertiser_id, list, page_info)

struct CustomAudienceApplyLogRequest {
  std::string AdvertiserID;
  std::vector<std::string> CustomAudienceIDs;
  int64_t Page = 0;
  int64_t PageSize = 0;
  // Optional; passed to the builder's text() after the paging fields.
  std::string Timezone;
};

// Requires an advertiser id and at least one audience id.
Result<core::Query> BuildCustomAudienceApplyLogQuery(const CustomAudienceApplyLogRequest& req);
Result<core::Answer<CustomAudienceApplyLogResponse>> GetCustomAudienceApplyLog(
    const core::Client& c, const CustomAudienceApplyLogRequest& req);

// One row of an audience's sharing log, with the advertiser it is shared with and a status string.
struct CustomAudienceShareLogItem {
  std::string shared_advertiser_id, shared_advertiser_name, custom_audience_id, status;
};
QZ_JSON(CustomAudienceShareLogItem, shared_advertiser_id, shared_advertiser_name, custom_audience_id, status)

struct CustomAudienceShareLogResponse {
  std::vector<CustomAudienceShareLogItem> list;
};
QZ_JSON(CustomAudienceShareLogResponse, list)

Result<core::Answer<CustomAudienceShareLogResponse>> GetCustomAudienceShareLog(const core::Client& c,
                                                                               std::string_view advertiserID,
                                                                               std::string_view customAudienceID);

// ---- lookalike, rule-based and saved audiences ------------------------------------------------

// Top-level keys the create bodies must carry (the platform checks everything below them).
inline constexpr std::string_view lookalikeCreateRequiredFields[] = {"advertiser_id", "custom_audience_name",
                                                                     "lookalike_spec"};
// Rule-based audiences need audience_type and rule_spec besides the advertiser id and name.
inline constexpr std::string_view ruleCreateRequiredFields[] = {"advertiser_id", "custom_audience_name",
                                                                "audience_type", "rule_spec"};
// Saved audiences are named by saved_audience_name and also need location_ids.
inline constexpr std::string_view savedAudienceRequiredFields[] = {"advertiser_id", "saved_audience_name",
                                                                   "location_ids"};

// Each create answer is read only for the new audience's id.
struct LookalikeCreateSummary {
  std::string custom_audience_id;
};
QZ_JSON(LookalikeCreateSummary, custom_audience_id)
struct CustomAudienceRuleCreateSummary {
  std::string custom_audience_id;
};
QZ_JSON(CustomAudienceRuleCreateSummary, custom_audience_id)
struct SavedAudienceSummary {
  // Saved audiences answer with saved_audience_id rather than a custom audience id.
  std::string saved_audience_id;
};
QZ_JSON(SavedAudienceSummary, saved_audience_id)

Status ValidateLookalikeCreateBody(std::string_view body);
Status ValidateRuleCreateBody(std::string_view body);
Status ValidateSavedAudienceCreateBody(std::string_view body);
// Check the merged body and post it unchanged.
Result<core::Answer<LookalikeCreateSummary>> CreateLookalike(const core::Client& c, std::string_view body);
// Each create validates its body first and posts it only when the check passes.
Result<core::Answer<CustomAudienceRuleCreateSummary>> CreateCustomAudienceRule(const core::Client& c,
                                                                               std::string_view body);
Result<core::Answer<SavedAudienceSummary>> CreateSavedAudience(const core::Client& c, std::string_view body);

struct LookalikeUpdateRequest {
  std::string advertiser_id;
  std::vector<std::string> custom_audience_ids;
  // Requires an advertiser id and at least one audience id.
  Status Validate() const;
};
QZ_JSON(LookalikeUpdateRequest, advertiser_id, custom_audience_ids)

struct LookalikeUpdateResponse {};
// Field-less answer; UpdateLookalike decodes it with IgnoreFailure.
QZ_JSON_FIELDS(LookalikeUpdateResponse)

Result<core::Answer<LookalikeUpdateResponse>> UpdateLookalike(const core::Client& c, const LookalikeUpdateRequest& req);

}  // namespace qz::api::dmp
