/*
 * Validates typed requests for changing the status of optimizer rules and for binding or unbinding
 * rules against dimension IDs, then posts them as JSON. Each validator returns the first problem
 * it finds and names the index of the offending entry in the message. The status call decodes its
 * answer, while the batch bind call returns the post result as raw data.
 */
#include "api/optimizer/optimizer.hpp"
#include "core/gofmt.hpp"

namespace qz::api::optimizer {

namespace rule_status_update {

// Linear scan with exact, case-sensitive string comparison; an empty set matches nothing.
bool member(std::span<const std::string_view> set, std::string_view v) {
  for (auto m : set)
    if (m == v) return true;
  return false;
}

}  // namespace rule_status_update

Status ValidateUpdateRuleStatus(const UpdateRuleStatusRequest& req) {
  if (req.advertiser_id.empty()) return fail("advertiser_id is required");
  if (req.rule_ids.empty()) return fail("rule_ids is required (at least 1)");
  for (size_t i = 0; i < req.rule_ids.size(); ++i)
    if (req.rule_ids[i].empty()) return fail(gofmt::sprintf("rule_ids[%d] is empty", i));
  // The empty check comes first, so an absent operate_type gets its own message rather than the
  // invalid-value one.
  if (req.operate_type.empty()) return fail("operate_type is required (TURN_ON / TURN_OFF / DELETE)");
  if (!rule_status_update::member(ruleOperateTypes, req.operate_type))
    return fail(gofmt::sprintf("operate_type %q invalid; must be TURN_ON / TURN_OFF / DELETE", req.operate_type));
  return {};
}

Status ValidateBatchBindRule(const BatchBindRuleRequest& req) {
  if (req.advertiser_id.empty()) return fail("advertiser_id is required");
  if (req.bind_info.empty()) return fail("bind_info is required (at least 1 entry)");
  // Entries are checked in order, and the fields of each entry in a fixed order. With bind_info[0]
  // valid and bind_info[1].dimension_ids = {"1", ""}, the result is "bind_info[1].dimension_ids[1]
  // is empty".
  for (size_t i = 0; i < req.bind_info.size(); ++i) {
    const BindInfo& b = req.bind_info[i];
    if (b.rule_id.empty()) return fail(gofmt::sprintf("bind_info[%d].rule_id is empty", i));
    if (b.dimension.empty()) return fail(gofmt::sprintf("bind_info[%d].dimension is empty", i));
    if (!rule_status_update::member(bindDimensions, b.dimension))
      return fail(gofmt::sprintf("bind_info[%d].dimension %q invalid; must be CAMPAIGN / ADGROUP / AD", i, b.dimension));
    if (b.dimension_ids.empty()) return fail(gofmt::sprintf("bind_info[%d].dimension_ids is empty (at least 1 ID)", i));
    for (size_t j = 0; j < b.dimension_ids.size(); ++j)
      if (b.dimension_ids[j].empty()) return fail(gofmt::sprintf("bind_info[%d].dimension_ids[%d] is empty", i, j));
    if (b.bind_type.empty()) return fail(gofmt::sprintf("bind_info[%d].bind_type is empty", i));
    if (!rule_status_update::member(bindTypes, b.bind_type))
      return fail(gofmt::sprintf("bind_info[%d].bind_type %q invalid; must be BIND / UNBIND", i, b.bind_type));
  }
  return {};
}

Result<core::Answer<UpdateRuleStatusResponse>> UpdateRuleStatus(const core::Client& c,
                                                                const UpdateRuleStatusRequest& req) {
  QZ_TRY(ValidateUpdateRuleStatus(req));
  return core::decodeAnswer<UpdateRuleStatusResponse>(c.Post("/optimizer/rule/update/status/", json::tryMarshal(req)));
}

Result<core::Data> BatchBindRule(const core::Client& c, const BatchBindRuleRequest& req) {
  QZ_TRY(ValidateBatchBindRule(req));
  // Unlike UpdateRuleStatus, the post result is returned without decoding.
  return c.Post("/optimizer/rule/batch_bind/", json::tryMarshal(req));
}

}  // namespace qz::api::optimizer
