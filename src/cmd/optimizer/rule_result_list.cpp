/*
 * Lists the execution history of automated rules with optional filters, paging and a message
 * language. call folds five filter flags into an optional filter for ListRuleResults. human prints
 * each rule with the shared head line, then its last check with aggregate counts, task execution
 * id and execution time, then the counts of apply objects, conditions and actions. The
 * task_exec_id printed here is the value 'optimizer rule result info' takes in --exec-ids.
 */
#include "api/optimizer/optimizer.hpp"
#include "cli/runtime.hpp"
#include "cmd/optimizer/rule_print.hpp"
#include "core/io.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::optimizer {

namespace rule_result_list {

using cli::FlagKind;

constexpr cli::Flag kStatus{.name = "status", .usage = "Filter by rule status: ON / OFF / DELETED"};
constexpr cli::Flag kRuleInfo{.name = "rule-info", .kind = FlagKind::StringSlice, .usage = "Filter by rule IDs or names"};
constexpr cli::Flag kAction{.name = "action", .usage = "Filter by action: TURN_ON / TURN_OFF / MESSAGE / DAILY_BUDGET / LIFETIME_BUDGET / BID"};
// The window goes into the filter as the list the flag yields, with no check here of its length or
// date format.
constexpr cli::Flag kTime{.name = "time", .kind = FlagKind::StringSlice, .usage = "UTC window: start,end as YYYY-MM-DD HH:MM:SS"};
constexpr cli::Flag kDataDimension{.name = "data-dimension", .usage = "Filter by object dimension: CAMPAIGN / ADGROUP / AD"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (default 10)"};
constexpr cli::Flag kLang{.name = "lang", .usage = "Message language: ZH / EN / JA (default EN)"};
// Eight flags, five of them filters; paging and language stay outside the filter.
constexpr const cli::Flag* kFlags[] = {&kStatus, &kRuleInfo, &kAction, &kTime, &kDataDimension, &kPage, &kPageSize, &kLang};

constexpr std::string_view kLong = R"(List the execution history of automated rules: one entry per rule with its last
check (rule_check_result: aggregate counts and the task execution id).

Required:
  --advertiser-id    Global flag (also resolves from env/config)

Optional filters:
  --status           ON / OFF / DELETED
  --rule-info        Rule IDs or names
  --action           TURN_ON / TURN_OFF / MESSAGE / DAILY_BUDGET / LIFETIME_BUDGET / BID
                     (the platform accepts LIFETIME_BUDGET spelled this way, whatever its
                     documentation shows)
  --time             UTC window, two date-times joined by a comma:
                     --time="2025-01-01 00:00:00,2025-01-07 23:59:59"
  --data-dimension   CAMPAIGN / ADGROUP / AD

Optional:
  --page, --page-size   Default 1 and 10
  --lang                ZH / EN / JA (default EN)

Next step: 'optimizer rule result info --rule-ids=... --exec-ids=...' with a rule's
task_exec_id shows each affected object's outcome.

Permission: codes 40002 / 52404 mean the 'optimizer' resource scope is missing.

Examples:
  qzcli optimizer rule result list --action=DAILY_BUDGET
  qzcli optimizer rule result list --time="2025-01-01 00:00:00,2025-01-07 23:59:59" --lang=EN)";

Result<core::Answer<api::optimizer::ListRuleResultsResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  std::optional<api::optimizer::ListRuleResultsFilter> filter;
  // Any of the five filter flags makes a filter; with none set it stays std::nullopt. Setting only
  // --lang or paging therefore gives ListRuleResults no filter.
  if (!ctx.str(kStatus).empty() || !ctx.list(kRuleInfo).empty() || !ctx.str(kAction).empty() ||
      !ctx.list(kTime).empty() || !ctx.str(kDataDimension).empty())
    filter = api::optimizer::ListRuleResultsFilter{ctx.str(kStatus), ctx.list(kRuleInfo), ctx.str(kAction),
                                                   ctx.list(kTime), ctx.str(kDataDimension)};
  // The argument order differs from ListRules: there is no time zone, and the language comes after
  // page and page size.
  return api::optimizer::ListRuleResults(s.client, s.settings.AdvertiserID, filter,
                                         ctx.integer(kPage), ctx.integer(kPageSize), ctx.str(kLang));
}

Status human(const api::optimizer::ListRuleResultsResponse& r) {
  return output::PrintList(r.rules, "no rule executions found", output::Page(r.page_info), [&](const auto& rule) {
    // Unlike printRule, the last-run line sits between the head and the counts. It is read from
    // CheckResult() rather than last_check_result_summary and adds exec_datetime.
    printRuleHead(rule);
    // When CheckResult() tests false, the last_run line is skipped and the counts follow the head
    // directly.
    if (const auto& c = rule.CheckResult())
      gofmt::outf("  last_run: success=%d no_change=%d fail=%d  task_exec_id=%s  exec=%s\n", c->change_success.value,
                  c->NoChangeCount(), c->change_fail.value, c->task_exec_id, c->exec_datetime);
    printRuleCounts(rule);
  });
}

}  // namespace rule_result_list

QZ_COMMAND(ruleResultListCmd, {
    .use = "list",
    .short_help = "List automated rule execution history (GET /optimizer/rule/result/list/)",
    .long_help = rule_result_list::kLong,
    .flags = rule_result_list::kFlags,
    .run = cli::Answered<rule_result_list::call, rule_result_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::optimizer
