/*
 * Implements split-test update, which resets a test's time window. Build copies the advertiser ID,
 * the group ID and the required start and end times into an UpdateRequest. The run wrapper sends
 * it to api::split_test::Update with kDry as its dry-run form, and human echoes the new window
 * from the request. Both times are always sent, so changing only the end still needs the current
 * start passed again.
 */
#include "api/split_test/split_test.hpp"
#include "cli/runtime.hpp"
#include "cmd/split_test/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::split_test {

namespace update {

// Uses only the shared flags; update declares none of its own.
constexpr const cli::Flag* kFlags[] = {&kSplitTestGroupID, &kStartTime, &kEndTime, &kDryRun};

constexpr std::string_view kLong = R"(Update the start and end time of a split test.

The start time cannot change once the test has started (the platform enforces this). At
CAMPAIGN level minutes and seconds count as 00, and the window does not overwrite the
schedules of the campaigns and ad groups.

Required:
  --advertiser-id         Global flag (also resolves from env/config)
  --split-test-group-id   The test's ID
  --start-time            YYYY-MM-DD HH:MM:SS (UTC)
  --end-time              YYYY-MM-DD HH:MM:SS (UTC)

Example:
  qzcli split-test update --split-test-group-id=555 \
    --start-time="2025-03-01 00:00:00" --end-time="2025-03-20 00:00:00")";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

api::split_test::UpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // Positional order follows UpdateRequest: advertiser ID, group ID, start time, end time.
  return {s.settings.AdvertiserID, ctx.str(kSplitTestGroupID), ctx.str(kStartTime), ctx.str(kEndTime)};
}

// Prints the times as sent; per kLong, a CAMPAIGN-level test counts minutes and seconds as 00, so
// the stored window can differ from this line.
Status human(const api::split_test::UpdateRequest& req, const api::split_test::UpdateResponse&) {
  gofmt::outf("OK: split test %s updated (start=%s end=%s)\n", req.split_test_group_id, req.start_time, req.end_time);
  return {};
}

}  // namespace update

QZ_COMMAND(updateCmd, {
    .use = "update",
    .short_help = "Update the start/end time of a split test (POST /split_test/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = cli::Requested<update::build, api::split_test::Update, update::human, update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::split_test
