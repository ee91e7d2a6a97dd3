/*
 * Implements split-test result-get, a read built on the Answered wrapper rather than Requested, so
 * it has no dry-run flag. Call fetches the ResultGetResponse for one group. Human prints the
 * summary line, per-ad-group info, cells and p-values, reading only the response; the group ID
 * flag is used only in call.
 */
#include "api/split_test/split_test.hpp"
#include "cli/runtime.hpp"
#include "cmd/split_test/flags.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::split_test {

namespace result_get {

constexpr const cli::Flag* kFlags[] = {&kSplitTestGroupID};

constexpr std::string_view kLong = R"(Get the results of a split test.

Call it at least 24 hours after the test ends for the full report. A winner exists when
the key metric's p_value is at most 0.1.

Statuses: UNKNOWN, NOT_STARTED, IN_PROGRESS, REPORTING_GENERATING, COMPLETED, CANCELLED.

Required:
  --advertiser-id         Global flag (also resolves from env/config)
  --split-test-group-id   The test's ID

Example:
  qzcli split-test result-get --split-test-group-id=555 --human)";

// Passes the advertiser ID and the group ID straight to GetResult; the Answer wrapper carries the
// decoded response on to the wrapper's output handling.
Result<core::Answer<api::split_test::ResultGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::split_test::GetResult(s.client, s.settings.AdvertiserID, ctx.str(kSplitTestGroupID));
}

Status human(const api::split_test::ResultGetResponse& r) {
  gofmt::outf("status=%s level=%s test_var=%s key_metric=%s start=%s end=%s\n", r.split_test_status,
              r.split_test_level, r.test_variable, r.key_metric, r.start_time, r.end_time);
  // Prints one line per ad group, and %q quotes the name so that spaces and empty names stay
  // visible.
  for (const auto& o : r.object_info)
    gofmt::outf("  adgroup=%s name=%q goal=%s\n", o.adgroup_id, o.adgroup_name, o.optimization_goal);
  // Cells are indexed from 0, so a two-cell CAMPAIGN test prints cell[0] and cell[1].
  for (size_t i = 0; i < r.cells.size(); ++i) gofmt::outf("  cell[%d]=%v\n", i, r.cells[i].object_ids);
  // An empty p_value_info is only noted on the error stream and the command still succeeds,
  // because a running test or one still generating its report has no p-values yet.
  if (r.p_value_info.empty()) io::errln("no p_value yet (test may still be running or generating report)");
  // %.4f rounds each p-value to four places, e.g. 0.123456 prints as 0.1235.
  for (const auto& p : r.p_value_info) gofmt::outf("  metric=%s p_value=%.4f\n", p.metric, p.p_value);
  return {};
}

}  // namespace result_get

QZ_COMMAND(resultGetCmd, {
    .use = "result-get",
    .short_help = "Get the results of a split test (GET /split_test/result/get/)",
    .long_help = result_get::kLong,
    .flags = result_get::kFlags,
    .run = cli::Answered<result_get::call, result_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::split_test
