/*
 * Checks raw JSON bodies for the optimizer rule create and update calls, then posts them
 * unchanged. Both public validators call one shared routine with a flag for the variant. The
 * routine parses the body, checks the top-level keys, then walks the rules array item by item.
 * CreateRule and UpdateRule post only when it returns an empty status.
 */
#include "api/optimizer/optimizer.hpp"
#include "core/body.hpp"
#include "core/gofmt.hpp"

namespace qz::api::optimizer {

namespace rule_create {

// The keys of `keys` that are absent or empty in the object, in list order.
std::vector<std::string> missingKeys(const json::Node& object, std::span<const std::string_view> keys) {
  // Keys are tested in the given order and each absent one is appended. A key listed twice and
  // absent is reported twice, and an empty key list yields an empty result.
  std::vector<std::string> missing;
  for (auto k : keys)
    if (json::isEmptyMember(object, k)) missing.emplace_back(k);
  return missing;
}

// The checks both validators share; `update` selects the update variant of the top-level
// message and the per-rule key list.
Status validateRuleBody(std::string_view body, bool update) {
  // An empty body is rejected before parsing, so it gets this message rather than a parse error.
  if (body.empty()) return fail("body is empty");
  QZ_TRY_ASSIGN(const json::Node root, body::parseObject(body));
  if (update) {
    if (json::isEmptyMember(root, "advertiser_id")) return fail("missing required field: advertiser_id");
  } else if (auto missing = missingKeys(root, ruleTopLevelRequired); !missing.empty()) {
    return fail(gofmt::sprintf("missing required fields: %v", missing));
  }
  const json::Node* rules = root.find("rules");
  if (!rules) return fail("missing required field: rules");
  if (!rules->isArray()) return fail("rules must be a JSON array");
  if (rules->items.empty()) return fail("rules must contain at least 1 rule");
  const std::span<const std::string_view> itemKeys =
      update ? std::span<const std::string_view>(ruleUpdateItemRequired) : std::span<const std::string_view>(ruleItemRequired);
  // The loop stops at the first bad rule. With three rules where rules[1] is a string, it returns
  // "rules[1] must be a JSON object" and never looks at rules[2].
  for (size_t i = 0; i < rules->items.size(); ++i) {
    const json::Node& rule = rules->items[i];
    if (!rule.isObject()) return fail(gofmt::sprintf("rules[%d] must be a JSON object", i));
    if (auto missing = missingKeys(rule, itemKeys); !missing.empty())
      return fail(gofmt::sprintf("rules[%d] missing required fields: %v", i, missing));
  }
  return {};
}

}  // namespace rule_create

Status ValidateRuleCreateBody(std::string_view body) { return rule_create::validateRuleBody(body, false); }
Status ValidateRuleUpdateBody(std::string_view body) { return rule_create::validateRuleBody(body, true); }

Result<core::Answer<RuleCreateSummary>> CreateRule(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateRuleCreateBody(body));
  return core::decodeAnswer<RuleCreateSummary>(c.Post("/optimizer/rule/create/", body));
}

Result<core::Answer<RuleCreateSummary>> UpdateRule(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateRuleUpdateBody(body));
  return core::decodeAnswer<RuleCreateSummary>(c.Post("/optimizer/rule/update/", body));
}

}  // namespace qz::api::optimizer
