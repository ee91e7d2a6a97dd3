/*
 * Fetches the per-object outcome of rule executions for pairs of rule id and execution id. call
 * pairs the two flag lists by position into keys and sends them to GetRuleResults with the
 * session's advertiser id and the language. human prints one line per result detail, adding an
 * error line and an action line when those fields carry text.
 */
#include "api/optimizer/optimizer.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::optimizer {

namespace rule_result_info {

using cli::FlagKind;

constexpr cli::Flag kRuleIDs{.name = "rule-ids", .kind = FlagKind::StringSlice, .usage = "Rule IDs, paired with --exec-ids by position", .required = true};
constexpr cli::Flag kExecIDs{.name = "exec-ids", .kind = FlagKind::StringSlice, .usage = "Execution IDs (task_exec_id), paired with --rule-ids by position", .required = true};
// Sent as given; the EN default named in the usage is not set in this file.
constexpr cli::Flag kLang{.name = "lang", .usage = "Message language: ZH / EN / JA (default EN)"};
constexpr const cli::Flag* kFlags[] = {&kRuleIDs, &kExecIDs, &kLang};

constexpr std::string_view kLong = R"(Get the per-object outcome of rule executions.

Drill-down chain:
  optimizer rule list          -> rule IDs
  optimizer rule result list   -> aggregate counts and task_exec_id per execution
  optimizer rule result info   -> each affected object's outcome

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --rule-ids        Rule IDs
  --exec-ids        Execution IDs; the n-th exec ID belongs to the n-th rule ID

Optional:
  --lang            ZH / EN / JA (default EN)

Returns result_details[] with rule_id, exec_id, object_dimension, object_dimension_id,
object_name, action_subject_type, status (SUCCESS / FAIL) and error_msg.

Examples:
  qzcli optimizer rule result info --rule-ids=7001 --exec-ids=9001
  qzcli optimizer rule result info --rule-ids=7001,7002 --exec-ids=9001,9002 --lang=EN)";

Result<core::Answer<api::optimizer::GetRuleResultsResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const auto& rules = ctx.list(kRuleIDs);
  const auto& execs = ctx.list(kExecIDs);
  // The lengths are compared first. --rule-ids=7001,7002 with --exec-ids=9001 fails with "got 2
  // and 1" before any request is made.
  if (rules.size() != execs.size())
    return fail(gofmt::sprintf("--rule-ids and --exec-ids must have the same length (got %d and %d)", rules.size(),
                               execs.size()));
  // Two empty lists pass the length check, so this check is what stops a request with no pairs.
  if (rules.empty()) return fail("--rule-ids and --exec-ids are required (at least 1 pair)");
  std::vector<api::optimizer::ResultDetailKey> keys;
  // Pairs by index: rules 7001,7002 and execs 9001,9002 give the keys (7001,9001) and (7002,9002).
  for (size_t i = 0; i < rules.size(); ++i) keys.push_back({rules[i], execs[i]});
  return api::optimizer::GetRuleResults(s.client, s.settings.AdvertiserID, keys, ctx.str(kLang));
}

Status human(const api::optimizer::GetRuleResultsResponse& resp) {
  const auto& details = resp.result_details;
  // No details gives a hint on stderr and still returns a success status.
  if (details.empty()) {
    io::errln("no result details returned (check rule_id/exec_id pairs)");
    return {};
  }
  for (const auto& d : details) {
    // object_dimension and object_dimension_id are joined by a slash, as in "ADGROUP/123".
    gofmt::outf("rule=%s  exec=%s  %s/%s  %s  status=%s\n", d.rule_id, d.exec_id, d.object_dimension,
                d.object_dimension_id, d.object_name, d.status);
    // The error line shows only for status FAIL with a non-empty message; a SUCCESS row never
    // prints error_msg.
    if (d.status == "FAIL" && !d.error_msg.empty()) gofmt::outf("  error: %s\n", d.error_msg);
    // The action line is left out when action_subject_type is empty.
    if (!d.action_subject_type.empty()) gofmt::outf("  action: %s\n", d.action_subject_type);
  }
  return {};
}

}  // namespace rule_result_info

QZ_COMMAND(ruleResultInfoCmd, {
    .use = "info",
    .short_help = "Get per-object execution outcomes (GET /optimizer/rule/result/get/)",
    .long_help = rule_result_info::kLong,
    .flags = rule_result_info::kFlags,
    .run = cli::Answered<rule_result_info::call, rule_result_info::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::optimizer
