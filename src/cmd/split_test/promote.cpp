#include "api/split_test/split_test.hpp"
#include "cli/runtime.hpp"
#include "cmd/split_test/flags.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::split_test {

namespace promote {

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const api::split_test::PromoteRequest req{s.settings.AdvertiserID, ctx.str(kSplitTestGroupID),
                                            ctx.str(kWinningObjectID)};
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunPlain, req);
  QZ_TRY_ASSIGN(auto answer, api::split_test::Promote(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("OK: split test %s promoted; winning adgroup=%s\n", req.split_test_group_id, req.winning_object_id);
  return {};
}

}  // namespace promote

QZ_COMMAND(promoteCmd, {
    .use = "promote",
    .short_help = "Run the winning ad group of a split test (POST /split_test/promote/)",
    .long_help = promote::kLong,
    .flags = promote::kFlags,
    .run = promote::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::split_test
