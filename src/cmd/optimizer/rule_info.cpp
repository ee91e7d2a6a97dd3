/*
 * Looks up automated rules by ID and prints a summary of each. cli::Answered joins the two steps.
 * call sends the session's advertiser id and the --rule-ids list to GetRules, and human prints the
 * rules of the answer through the shared printRule.
 */
#include "api/optimizer/optimizer.hpp"
#include "cli/runtime.hpp"
#include "cmd/optimizer/rule_print.hpp"
#include "core/io.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::optimizer {

namespace rule_info {

// Required and a StringSlice, so call always reads the list form of the flag and passes it to
// GetRules unchanged.
constexpr cli::Flag kRuleIDs{.name = "rule-ids", .kind = cli::FlagKind::StringSlice, .usage = "Rule IDs to look up", .required = true};
constexpr const cli::Flag* kFlags[] = {&kRuleIDs};

constexpr std::string_view kLong = R"(Look up automated rules by ID, e.g. to read a rule back after 'optimizer rule create'.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --rule-ids        Rule IDs, repeated or comma-separated

Returns rules[] with apply_objects, conditions, actions, notification and rule_exec_info,
plus the read-only rule_status (ON / OFF / DELETED), create_datetime and
last_check_result_summary.

Permission: without the 'optimizer' resource scope the platform answers code 40002.

Example:
  qzcli optimizer rule info --rule-ids=7000000000001,7000000000002)";

Result<core::Answer<api::optimizer::GetRulesResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The advertiser id is read from s.settings, not from a flag of this command.
  return api::optimizer::GetRules(s.client, s.settings.AdvertiserID, ctx.list(kRuleIDs));
}

Status human(const api::optimizer::GetRulesResponse& r) {
  // An empty rules list prints the hint instead of rows. Unlike rule list, the page footer is
  // built with Paging::Info.
  return output::PrintList(r.rules, "no rules returned (check rule_ids and advertiser_id)",
                           output::Page(r.page_info, output::Paging::Info), [&](const auto& rule) { printRule(rule); });
}

}  // namespace rule_info

QZ_COMMAND(ruleInfoCmd, {
    .use = "info",
    .short_help = "Look up automated rules by ID (GET /optimizer/rule/get/)",
    .long_help = rule_info::kLong,
    .flags = rule_info::kFlags,
    .run = cli::Answered<rule_info::call, rule_info::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::optimizer
