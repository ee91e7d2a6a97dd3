/*
 * Updates automated rules from one JSON body given whole, in the same way rule create builds
 * rules. cli::runBody receives the update-body validator, the UpdateRule API call and a printer
 * for the answer. The shared body flags choose the JSON source and the dry run.
 */
#include "api/optimizer/optimizer.hpp"
#include "cli/body_command.hpp"
#include "cmd/optimizer/rule_print.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::optimizer {

namespace rule_update {

// These are the same three body flags as rule create, so both commands take their bodies in the
// same ways.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &cli::kDryRun};

constexpr std::string_view kLong = R"(Update automated rules.

The body has the shape of 'optimizer rule create', but each rule carries its rule_id.

Workflow:
  1. qzcli optimizer rule info --rule-ids=<ID> > rule.json   (read the current rule)
  2. edit rule.json into {"rules":[{...,"rule_id":"<ID>"}]}
  3. qzcli optimizer rule update --body-from-file=rule.json --dry-run   (preview)
  4. qzcli optimizer rule update --body-from-file=rule.json             (commit)

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id   Global flag, always overrides the body's advertiser_id

Each rule needs apply_objects, conditions, actions, notification, rule_exec_info, name and
rule_id. The endpoint has no request_id (no idempotency key) and no operation_status.

Example:
  {"rules":[{"rule_id":"7000000000001","name":"[qzcli] budget up on low CPA",
    "apply_objects":[{"dimension":"ADGROUP","dimension_ids":["123"],"pre_condition_type":"SELECTED"}],
    "conditions":[{"subject_type":"CPA","range_type":"PAST_THREE_DAYS","match_type":"LT","values":["4.00"]}],
    "actions":[{"subject_type":"MESSAGE"}],
    "notification":{"notification_type":"ANY_CHANGES"},
    "rule_exec_info":{"exec_time_type":"PER_HALF_HOUR"}}]}

Permission: without the 'optimizer' resource scope, granted by the Business Center admin,
the platform answers code 40002 "Insufficient permission".)";

// This differs from create only in the validator, ValidateRuleUpdateBody.
constexpr cli::BodyRules kRules{.validate = api::optimizer::ValidateRuleUpdateBody};

Status run(cli::Ctx& ctx) {
  // The answer is read as RuleCreateSummary, the same type create uses, so both commands print ids
  // through printIDs.
  return cli::runBody(ctx, kRules, {}, api::optimizer::UpdateRule, [](const api::optimizer::RuleCreateSummary& r) {
    // The count goes to stderr and the updated ids go to stdout, one per line.
    return printIDs(gofmt::sprintf("rule(s) updated: %d\n", r.rule_ids.size()), r.rule_ids);
  });
}

}  // namespace rule_update

// Registered as "update" with Advertiser access.
QZ_COMMAND(ruleUpdateCmd, {
    .use = "update",
    .short_help = "Update an automated rule (POST /optimizer/rule/update/)",
    .long_help = rule_update::kLong,
    .flags = rule_update::kFlags,
    .run = rule_update::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::optimizer
