/*
 * Creates automated rules from one JSON body given whole, then prints the ids the platform
 * returns. All the work runs through cli::runBody. This file hands it the create-body validator,
 * the CreateRule API call and a printer for the RuleCreateSummary answer. The shared body flags
 * choose where the JSON comes from and whether to stop at a dry run.
 */
#include "api/optimizer/optimizer.hpp"
#include "cli/body_command.hpp"
#include "cmd/optimizer/rule_print.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::optimizer {

namespace rule_create {

// Only the three shared body flags are listed. No advertiser flag appears here, though the help
// text describes --advertiser-id as a global flag that overrides the body.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &cli::kDryRun};

// The JSON bodies in this help text are examples for the reader only; nothing in this file parses
// or checks them.
constexpr std::string_view kLong = R"(Create automated rules.

The body is deeply nested (rules[] each with apply_objects, conditions, actions,
notification and rule_exec_info, plus the nested value and frequency_info of actions),
so it is given whole as JSON.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id   Global flag, always overrides the body's advertiser_id

Each rule needs apply_objects, conditions, actions, notification, rule_exec_info and name.
The endpoint has no request_id (no idempotency key) and no operation_status.

Use --dry-run to print the merged body and exit without calling the API.

Example 1: a message for inactive campaigns that got clicks
  {"rules":[{"name":"[qzcli] inactive with clicks",
    "apply_objects":[{"dimension":"CAMPAIGN","pre_condition_type":"ALL_INACTIVE_CAMPAIGN"}],
    "conditions":[{"subject_type":"CLICK","range_type":"LIFETIME","match_type":"GT","values":["0"]}],
    "actions":[{"subject_type":"MESSAGE"}],
    "notification":{"notification_type":"TASK_FINISH"},
    "rule_exec_info":{"exec_time_type":"CUSTOM","exec_time":"12:00"}}]}

Example 2: raise the daily budget of an ad group while its CPA is low
  {"rules":[{"name":"[qzcli] budget up on low CPA",
    "apply_objects":[{"dimension":"ADGROUP","dimension_ids":["123"],"pre_condition_type":"SELECTED"}],
    "conditions":[{"subject_type":"CPA","range_type":"PAST_THREE_DAYS","match_type":"LT","values":["5.00"]}],
    "actions":[{"subject_type":"DAILY_BUDGET","action_type":"INCREASE","value_type":"PERCENT",
                "value":{"value":20,"limit":1000},"frequency_info":{"type":"ONCE_IN_24_H"}}],
    "notification":{"notification_type":"ANY_CHANGES"},
    "rule_exec_info":{"exec_time_type":"PER_HALF_HOUR"}}]}

  qzcli optimizer rule create --body-from-file=rule.json --dry-run

Returns rule_ids[] on success.)";

// Only the validate hook is set, so the body is checked by ValidateRuleCreateBody and every other
// BodyRules field keeps its default.
constexpr cli::BodyRules kRules{.validate = api::optimizer::ValidateRuleCreateBody};

// run is the whole command. The empty third argument leaves that slot of runBody at its default,
// and the lambda receives the parsed RuleCreateSummary.
Status run(cli::Ctx& ctx) {
  return cli::runBody(ctx, kRules, {}, api::optimizer::CreateRule, [](const api::optimizer::RuleCreateSummary& r) {
    // printIDs sends the count line to stderr and the ids to stdout one per line, so stdout holds
    // only ids. Two ids "11" and "12" give "rule(s) created: 2" on stderr and "11\n12" on stdout.
    return printIDs(gofmt::sprintf("rule(s) created: %d\n", r.rule_ids.size()), r.rule_ids);
  });
}

}  // namespace rule_create

// Registered as "create" with Advertiser access, the same access every command in these files
// declares.
QZ_COMMAND(ruleCreateCmd, {
    .use = "create",
    .short_help = "Create an automated rule (POST /optimizer/rule/create/)",
    .long_help = rule_create::kLong,
    .flags = rule_create::kFlags,
    .run = rule_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::optimizer
