/*
 * Implements split-test promote, which declares the winning ad group of a test. Build forms a
 * PromoteRequest from the advertiser ID, the group ID and the winner's ID. The run wrapper passes
 * it to api::split_test::Promote with kDry as its dry-run form, and human echoes both IDs from the
 * request. Both IDs are required flags, and nothing here checks that the winner belongs to the
 * group.
 */
#include "api/split_test/split_test.hpp"
#include "cli/runtime.hpp"
#include "cmd/split_test/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::split_test {

namespace promote {

// Local to promote. kLong says to pick this ID from result-get's object_info for a metric whose
// p_value is at most 0.1.
constexpr cli::Flag kWinningObjectID{.name = "winning-object-id", .usage = "The winning ad group's ID", .required = true};
constexpr const cli::Flag* kFlags[] = {&kSplitTestGroupID, &kWinningObjectID, &kDryRun};

constexpr std::string_view kLong = R"(Run the winning ad group of a split test: the other ad group is paused and the
winner's budget doubled. ADGROUP level only.

Read the results first ('split-test result-get') and pick the winner among object_info for
a metric whose p_value is at most 0.1.

Required:
  --advertiser-id         Global flag (also resolves from env/config)
  --split-test-group-id   The test's ID
  --winning-object-id     The winning ad group's ID

Example:
  qzcli split-test promote --split-test-group-id=555 --winning-object-id=111)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

api::split_test::PromoteRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // Field order must match PromoteRequest: advertiser ID, then group ID, then winning object ID.
  return {s.settings.AdvertiserID, ctx.str(kSplitTestGroupID), ctx.str(kWinningObjectID)};
}

// Echoes request values only, so the message reflects what was asked for, not anything read back
// from the response.
Status human(const api::split_test::PromoteRequest& req, const api::split_test::PromoteResponse&) {
  gofmt::outf("OK: split test %s promoted; winning adgroup=%s\n", req.split_test_group_id, req.winning_object_id);
  return {};
}

}  // namespace promote

QZ_COMMAND(promoteCmd, {
    .use = "promote",
    .short_help = "Run the winning ad group of a split test (POST /split_test/promote/)",
    .long_help = promote::kLong,
    .flags = promote::kFlags,
    .run = cli::Requested<promote::build, api::split_test::Promote, promote::human, promote::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::split_test
