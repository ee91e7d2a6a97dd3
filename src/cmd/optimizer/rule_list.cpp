/*
 * Lists automated rules with optional filters, a time zone and paging. call gathers the three
 * filter flags into one optional filter and passes it to ListRules with the time zone and page
 * values. human prints each returned rule with printRule under the page info of the answer.
 */
#include "api/optimizer/optimizer.hpp"
#include "cli/runtime.hpp"
#include "cmd/optimizer/rule_print.hpp"
#include "core/io.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::optimizer {

namespace rule_list {

using cli::FlagKind;

constexpr cli::Flag kStatus{.name = "status", .usage = "Filter by rule status: ON / OFF / DELETED"};
constexpr cli::Flag kRuleInfo{.name = "rule-info", .kind = FlagKind::StringSlice, .usage = "Filter by rule IDs or names"};
constexpr cli::Flag kDataDimension{.name = "data-dimension", .usage = "Filter by object dimension: CAMPAIGN / ADGROUP / AD"};
// Passed next to the filter, not inside it, so setting only --tzone still leaves the filter empty.
constexpr cli::Flag kTzone{.name = "tzone", .usage = "Time zone of the answer's date-times (e.g. America/New_York)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (default 10)"};
// The order here is only the order the flags are declared in; call reads each flag by name.
constexpr const cli::Flag* kFlags[] = {&kStatus, &kRuleInfo, &kDataDimension, &kTzone, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List automated rules with filters and paging.

Required:
  --advertiser-id    Global flag (also resolves from env/config)

Optional filters:
  --status           ON / OFF / DELETED
  --rule-info        Rule IDs or names
  --data-dimension   CAMPAIGN / ADGROUP / AD

Optional:
  --tzone            Time zone code of the answer's date-times (see 'qzcli tool timezone')
  --page             Page number, default 1
  --page-size        Page size, default 10

Drill down: 'optimizer rule result list' shows each rule's executions, and
'optimizer rule result info' each affected object's outcome.

Examples:
  qzcli optimizer rule list --status=ON --page-size=50
  qzcli optimizer rule list --status=DELETED --tzone=America/New_York)";

Result<core::Answer<api::optimizer::ListRulesResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  std::optional<api::optimizer::ListRulesFilter> filter;
  // The filter is built only when --status, --rule-info or --data-dimension is set; otherwise it
  // stays std::nullopt. With only --status=ON the filter is {"ON", {}, ""}, and the unset fields
  // are empty.
  if (!ctx.str(kStatus).empty() || !ctx.list(kRuleInfo).empty() || !ctx.str(kDataDimension).empty())
    filter = api::optimizer::ListRulesFilter{ctx.str(kStatus), ctx.list(kRuleInfo), ctx.str(kDataDimension)};
  // Page and page size go through unchanged; the defaults 1 and 10 named in the help are not
  // filled in here.
  return api::optimizer::ListRules(s.client, s.settings.AdvertiserID, filter, ctx.str(kTzone),
                                   ctx.integer(kPage), ctx.integer(kPageSize));
}

Status human(const api::optimizer::ListRulesResponse& r) {
  // An empty rules list prints the hint instead of rows, and each rule uses the same lines as rule
  // info.
  return output::PrintList(r.rules, "no rules matching filters", output::Page(r.page_info),
                           [&](const auto& rule) { printRule(rule); });
}

}  // namespace rule_list

// Registered as "list" under the rule group, with the same Answered pairing of call and human as
// rule info.
QZ_COMMAND(ruleListCmd, {
    .use = "list",
    .short_help = "List automated rules with filters / pagination (GET /optimizer/rule/list/)",
    .long_help = rule_list::kLong,
    .flags = rule_list::kFlags,
    .run = cli::Answered<rule_list::call, rule_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::optimizer
