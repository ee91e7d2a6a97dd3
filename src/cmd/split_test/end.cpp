/*
 * Implements split-test end. Build packs the session's advertiser ID and the required
 * --split-test-group-id into an EndRequest. The run wrapper passes that request to
 * api::split_test::End, with kDry as its dry-run form. Human then confirms using the request's ID.
 */
#include "api/split_test/split_test.hpp"
#include "cli/runtime.hpp"
#include "cmd/split_test/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::split_test {

namespace end {

constexpr const cli::Flag* kFlags[] = {&kSplitTestGroupID, &kDryRun};

constexpr std::string_view kLong = R"(End an in-progress split test.

At ADGROUP level both ad groups become inactive. At CAMPAIGN level campaigns and ad groups
continue on their own schedules; ending a test before its start time cancels it.

Required:
  --advertiser-id         Global flag (also resolves from env/config)
  --split-test-group-id   The test's ID (from 'split-test create')

Example:
  qzcli split-test end --split-test-group-id=555)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

api::split_test::EndRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // Positional initialisation depends on EndRequest declaring the advertiser ID first and the
  // group ID second.
  return {s.settings.AdvertiserID, ctx.str(kSplitTestGroupID)};
}

// The response is ignored and the printed ID comes from the request, so the line echoes what was
// sent rather than anything read back.
Status human(const api::split_test::EndRequest& req, const api::split_test::EndResponse&) {
  gofmt::outf("OK: split test %s ended\n", req.split_test_group_id);
  return {};
}

}  // namespace end

QZ_COMMAND(endCmd, {
    .use = "end",
    .short_help = "End an in-progress split test (POST /split_test/end/)",
    .long_help = end::kLong,
    .flags = end::kFlags,
    .run = cli::Requested<end::build, api::split_test::End, end::human, end::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::split_test
