// Automated rules (/optimizer/rule/...): create and update take the nested rule body as JSON;
// reads, results, status changes and binding are typed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::optimizer {

// ---- create and update (the body passes through; only presence is checked) -----------------

inline constexpr std::array<std::string_view, 1> ruleTopLevelRequired = {"advertiser_id"};
// The fields a create rule item must carry; the create body itself is checked for
// ruleTopLevelRequired.
inline constexpr std::array<std::string_view, 6> ruleItemRequired = {
    "apply_objects", "conditions", "actions", "notification", "rule_exec_info", "name"};
// The six create names plus rule_id, so each update item also names the rule it targets.
inline constexpr std::array<std::string_view, 7> ruleUpdateItemRequired = {
    "apply_objects", "conditions", "actions", "notification", "rule_exec_info", "name", "rule_id"};

// Returned by both CreateRule and UpdateRule.
struct RuleCreateSummary {
  std::vector<std::string> rule_ids;
};
// rule_ids is left out when empty.
QZ_JSON_OMITEMPTY(RuleCreateSummary, rule_ids)

Status ValidateRuleCreateBody(std::string_view body);
Status ValidateRuleUpdateBody(std::string_view body);
Result<core::Answer<RuleCreateSummary>> CreateRule(const core::Client& c, std::string_view body);
Result<core::Answer<RuleCreateSummary>> UpdateRule(const core::Client& c, std::string_view body);

// ---- enumerations ---------------------------------------------------------------------------

inline constexpr std::array<std::string_view, 3> bindDimensions = {"CAMPAIGN", "ADGROUP", "AD"};
inline constexpr std::array<std::string_view, 2> bindTypes = {"BIND", "UNBIND"};
// The three spellings of operate_type held for UpdateRuleStatusRequest.
inline constexpr std::array<std::string_view, 3> ruleOperateTypes = {"TURN_ON", "TURN_OFF", "DELETE"};

// ---- requests -------------------------------------------------------------------------------

struct BindInfo {
  // One bind or unbind of a rule to a list of objects; dimension matches bindDimensions and
  // bind_type matches bindTypes.
  std::string rule_id;
  std::string dimension;
  std::vector<std::string> dimension_ids;
  std::string bind_type;
};
QZ_JSON(BindInfo, rule_id, dimension, dimension_ids, bind_type)

struct BatchBindRuleRequest {
  std::string advertiser_id;
  // Several BindInfo entries may go in one request, each for its own rule and dimension.
  std::vector<BindInfo> bind_info;
  std::string lang;
};
// advertiser_id and bind_info are always written; lang is dropped when empty.
QZ_JSON_FIELDS(BatchBindRuleRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("bind_info", bind_info),
               QZ_JSON_KEY("lang", lang, json::kOmitEmpty))

struct UpdateRuleStatusRequest {
  std::string advertiser_id;
  // Every listed rule gets the same operate_type.
  std::vector<std::string> rule_ids;
  std::string operate_type;
  std::string lang;
};
// As with binding, lang is the only member left out when empty.
QZ_JSON_FIELDS(UpdateRuleStatusRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("rule_ids", rule_ids), QZ_JSON_KEY("operate_type", operate_type),
               QZ_JSON_KEY("lang", lang, json::kOmitEmpty))

Status ValidateBatchBindRule(const BatchBindRuleRequest& req);
Status ValidateUpdateRuleStatus(const UpdateRuleStatusRequest& req);

// Each member is dropped when empty, so a default-constructed filter writes no keys; the builders
// take it as an optional, nullopt meaning no filter at all.
struct ListRulesFilter {
  std::string status;
  std::vector<std::string> rule_info;
  std::string data_dimension;
};
QZ_JSON_OMITEMPTY(ListRulesFilter, status, rule_info, data_dimension)

struct ListRuleResultsFilter {
  std::string status;
  std::vector<std::string> rule_info;
  std::string action;
  std::vector<std::string> time;
  std::string data_dimension;
};
QZ_JSON_OMITEMPTY(ListRuleResultsFilter, status, rule_info, action, time, data_dimension)

struct ResultDetailKey {
  std::string rule_id;
  std::string exec_id;
};
QZ_JSON(ResultDetailKey, rule_id, exec_id)

// ---- answers --------------------------------------------------------------------------------

struct ApplyObject {
  std::string dimension;
  std::vector<std::string> dimension_ids;
  std::string pre_condition_type;
  std::string bind_type;
};
QZ_JSON(ApplyObject, dimension, dimension_ids, pre_condition_type, bind_type)

struct RuleCondition {
  std::string subject_type, range_type, match_type;
  std::vector<std::string> values;
  std::string calculation_type;
};
QZ_JSON(RuleCondition, subject_type, range_type, match_type, values, calculation_type)

struct FrequencyInfo {
  std::string type;
  std::string custom_frequency_type;
  // json::Int for time and count.
  json::Int time;
  json::Int count;
};
QZ_JSON(FrequencyInfo, type, custom_frequency_type, time, count)

struct RuleAction {
  std::string subject_type, action_type, value_type;
  // Kept as raw JSON text, not decoded into a fixed type.
  json::Raw value;
  // Absent when the action carries no frequency settings.
  std::optional<FrequencyInfo> frequency_info;
};
QZ_JSON(RuleAction, subject_type, action_type, value_type, value, frequency_info)

struct EmailSetting {
  std::string notification_period;
  std::vector<std::string> email_exec_time;
  // Optional, so an absent flag is distinct from false.
  std::optional<bool> no_result_notification;
};
QZ_JSON(EmailSetting, notification_period, email_exec_time, no_result_notification)

struct RuleNotification {
  std::string notification_type;
  std::optional<EmailSetting> email_setting;
};
QZ_JSON(RuleNotification, notification_type, email_setting)

struct TimePeriod {
  // A list of json::Int values beside the start, end and date type strings.
  std::vector<json::Int> num;
  std::string start_time, end_time, date_type;
};
QZ_JSON(TimePeriod, num, start_time, end_time, date_type)

struct RuleExecInfo {
  std::string exec_time_type;
  std::string exec_time;
  std::vector<TimePeriod> time_period_info;
};
QZ_JSON(RuleExecInfo, exec_time_type, exec_time, time_period_info)

struct LastCheckResultSummary {
  std::string check_datetime, exec_datetime;
  // Both no_change and not_change are decoded; with no_change 0 and not_change 3 NoChangeCount
  // gives 3, with no_change 2 and not_change 5 it gives 2.
  json::Int change_success, no_change, not_change, change_fail;
  std::string task_exec_id;
  // no_change when it is not 0, else not_change.
  int64_t NoChangeCount() const { return no_change != 0 ? no_change : not_change; }
};
QZ_JSON(LastCheckResultSummary, check_datetime, exec_datetime, change_success, no_change, not_change, change_fail,
        task_exec_id)

struct Rule {
  std::string rule_id, name, rule_status, create_datetime;
  std::vector<ApplyObject> apply_objects;
  std::vector<RuleCondition> conditions;
  std::vector<RuleAction> actions;
  std::optional<RuleNotification> notification;
  std::optional<RuleExecInfo> rule_exec_info;
  std::optional<LastCheckResultSummary> last_check_result_summary;
  // CheckResult prefers this one: when both are set it returns rule_check_result, when only the
  // summary is set it returns that, and when neither is set it returns an empty optional.
  std::optional<LastCheckResultSummary> rule_check_result;
  // rule_check_result when present, else last_check_result_summary.
  const std::optional<LastCheckResultSummary>& CheckResult() const {
    // Returns a reference to a member, so it is valid only while the Rule lives.
    return rule_check_result ? rule_check_result : last_check_result_summary;
  }
};
// Both check result keys are mapped, so either spelling in an answer is kept.
QZ_JSON(Rule, rule_id, name, rule_status, create_datetime, apply_objects, conditions, actions, notification,
        rule_exec_info, last_check_result_summary, rule_check_result)

// The answer of rule get, rule list and result list.
struct RulesResponse {
  // One type serves get, list and result list, so results come back as Rule objects with their
  // check summaries.
  std::vector<Rule> rules;
  // nullopt when the answer has no page_info.
  std::optional<core::PageInfo> page_info;
};
QZ_JSON(RulesResponse, rules, page_info)
using GetRulesResponse = RulesResponse;
using ListRulesResponse = RulesResponse;
using ListRuleResultsResponse = RulesResponse;

// One object's outcome within a rule execution, keyed by rule_id and exec_id like ResultDetailKey.
struct RuleResultDetail {
  std::string rule_id, exec_id, action_subject_type, status, error_msg, object_dimension, object_dimension_id,
      object_name;
};
QZ_JSON(RuleResultDetail, rule_id, exec_id, action_subject_type, status, error_msg, object_dimension,
        object_dimension_id, object_name)

struct GetRuleResultsResponse {
  // The details asked for through GetRuleResults.
  std::vector<RuleResultDetail> result_details;
};
QZ_JSON(GetRuleResultsResponse, result_details)

struct UpdateRuleStatusResponse {
  // The rules the status change was applied to.
  std::vector<std::string> rule_ids;
};
QZ_JSON(UpdateRuleStatusResponse, rule_ids)

// ---- query builders and calls ---------------------------------------------------------------

Result<core::Query> BuildGetRulesQuery(std::string_view advertiserID, const std::vector<std::string>& ruleIDs);
// The filter is optional; tzone, page and pageSize accompany it in the list query.
Result<core::Query> BuildListRulesQuery(std::string_view advertiserID, const std::optional<ListRulesFilter>& filter,
                                        std::string_view tzone, int64_t page, int64_t pageSize);
// Each key pairs a rule with one of its executions; lang accompanies them.
Result<core::Query> BuildGetRuleResultsQuery(std::string_view advertiserID, const std::vector<ResultDetailKey>& keys,
                                             std::string_view lang);
Result<core::Query> BuildListRuleResultsQuery(std::string_view advertiserID,
                                              const std::optional<ListRuleResultsFilter>& filter, int64_t page,
                                              int64_t pageSize, std::string_view lang);

Result<core::Answer<GetRulesResponse>> GetRules(const core::Client& c, std::string_view advertiserID,
                                                const std::vector<std::string>& ruleIDs);
Result<core::Answer<ListRulesResponse>> ListRules(const core::Client& c, std::string_view advertiserID,
                                                  const std::optional<ListRulesFilter>& filter, std::string_view tzone,
                                                  int64_t page, int64_t pageSize);
Result<core::Answer<GetRuleResultsResponse>> GetRuleResults(const core::Client& c, std::string_view advertiserID,
                                                            const std::vector<ResultDetailKey>& keys,
                                                            std::string_view lang);
Result<core::Answer<ListRuleResultsResponse>> ListRuleResults(const core::Client& c, std::string_view advertiserID,
                                                              const std::optional<ListRuleResultsFilter>& filter,
                                                              int64_t page, int64_t pageSize, std::string_view lang);
// The request is typed, unlike the rule bodies of create and update, and ValidateUpdateRuleStatus
// covers its fields.
Result<core::Answer<UpdateRuleStatusResponse>> UpdateRuleStatus(const core::Client& c,
                                                                const UpdateRuleStatusRequest& req);
// The answer is not decoded: the raw `data` alone.
Result<core::Data> BatchBindRule(const core::Client& c, const BatchBindRuleRequest& req);

}  // namespace qz::api::optimizer
