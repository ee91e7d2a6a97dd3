/*
 * Checks a rule-based audience create body for advertiser_id, custom_audience_name, audience_type
 * and rule_spec at the top level. It then posts the body unchanged and reads the new id.
 */
#include "api/dmp/dmp.hpp"
#include "core/body.hpp"

namespace qz::api::dmp {

Status ValidateRuleCreateBody(std::string_view body) {
  return body::validateBodyHasFields(body, ruleCreateRequiredFields);
}

Result<core::Answer<CustomAudienceRuleCreateSummary>> CreateCustomAudienceRule(const core::Client& c,
                                                                               std::string_view body) {
  QZ_TRY(ValidateRuleCreateBody(body));
  return core::decodeAnswer<CustomAudienceRuleCreateSummary>(c.Post("/dmp/custom_audience/rule/create/", body));
}

}  // namespace qz::api::dmp
