/*
 * Implements the split-test create command from flag definitions, help text, a build step and a
 * human printer. Build turns the parsed flags and the session's advertiser ID into a
 * CreateRequest. The run wrapper is composed from build, the api::split_test::Create call, the
 * printer and the dry-run form, and human receives both the request and the response. Build is the
 * only step here that can fail, when --cells holds bad JSON. ADGROUP tests use --object-ids and
 * --budget, CAMPAIGN tests use --cells, and build copies every flag without checking which level
 * it belongs to.
 */
#include "api/split_test/split_test.hpp"
#include "cli/runtime.hpp"
#include "cmd/split_test/flags.hpp"
#include "core/decode.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::split_test {

namespace create {

using cli::FlagKind;

constexpr cli::Flag kSplitTestLevel{.name = "split-test-level", .usage = "ADGROUP (default) / CAMPAIGN"};
constexpr cli::Flag kObjectIDs{.name = "object-ids", .kind = FlagKind::StringSlice, .usage = "ADGROUP level: the two ad group IDs"};
constexpr cli::Flag kCells{.name = "cells", .usage = "CAMPAIGN level: JSON array of cells, e.g. [{\"object_ids\":[\"1\"]},{\"object_ids\":[\"2\"]}]"};
constexpr cli::Flag kTestVariable{.name = "test-variable", .usage = "BIDDING_OPTIMIZATION / TARGTING / CREATIVE / CUSTOM"};
constexpr cli::Flag kKeyMetric{.name = "key-metric", .usage = "Metric to monitor, e.g. FOCUSED_VIEW_RATE"};
constexpr cli::Flag kBudget{.name = "budget", .kind = FlagKind::Float64, .usage = "Total budget (ADGROUP level only)"};
// Mixes this file's flags with kStartTime, kEndTime and kDryRun from flags.hpp, which update also
// uses; the dry-run flag is shared with end and promote too.
constexpr const cli::Flag* kFlags[] = {&kSplitTestLevel, &kObjectIDs, &kCells, &kTestVariable, &kKeyMetric,
                                       &kBudget, &kStartTime, &kEndTime, &kDryRun};

constexpr std::string_view kLong = R"(Create a split test (A/B test) group.

Levels:
  ADGROUP (default)   Compares two ad groups under one campaign: --object-ids with 2 IDs.
                      --budget is required; it is spread evenly over the two ad groups and
                      replaces their budgets.
  CAMPAIGN            Compares campaigns (allowlist-only): --cells with exactly two cells of
                      1 to 10 campaign IDs each; no budget.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --start-time      YYYY-MM-DD HH:MM:SS (UTC)
  --end-time        YYYY-MM-DD HH:MM:SS (UTC)

Optional:
  --split-test-level   ADGROUP / CAMPAIGN
  --object-ids         ADGROUP level: two ad group IDs
  --cells              CAMPAIGN level: JSON array of {"object_ids":[...]}
  --test-variable      BIDDING_OPTIMIZATION / TARGTING / CREATIVE / CUSTOM (cannot be changed
                       once set)
  --key-metric         CONVERT_RATE, CLICK_THROUGH_RATE, COST_PER_SHOW, COST_PER_CONVERT,
                       COST_PER_REACH, COST_PER_CLICK, COST_PER_FOCUSED_VIEW, FOCUSED_VIEW_RATE,
                       COMPLETE_PAYMENT_ROAS, COST_PER_LANDING_PAGE_VIEW,
                       LANDING_PAGE_VIEW_RATE, UNSET, ...
  --budget             ADGROUP level total budget

Examples:
  qzcli split-test create --object-ids=111,222 --budget=100 --key-metric=COST_PER_CONVERT \
    --start-time="2025-03-01 00:00:00" --end-time="2025-03-15 00:00:00"
  qzcli split-test create --split-test-level=CAMPAIGN \
    --cells='[{"object_ids":["1"]},{"object_ids":["2"]}]' \
    --start-time="2025-03-01 00:00:00" --end-time="2025-03-15 00:00:00" --dry-run)";

// Names the shared kDryRun flag and the plain banner and lists no secret keys to mask, unlike the
// subscription commands.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

// Returns a Result so that a --cells decode error can stop the command; every other field is
// copied from its flag as given, so unset string flags arrive empty and the budget is whatever
// ctx.number yields for an unset flag.
Result<api::split_test::CreateRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::split_test::CreateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .split_test_level = ctx.str(kSplitTestLevel),
      .object_ids = ctx.list(kObjectIDs),
      .test_variable = ctx.str(kTestVariable),
      .key_metric = ctx.str(kKeyMetric),
      .budget = ctx.number(kBudget),
      .start_time = ctx.str(kStartTime),
      .end_time = ctx.str(kEndTime),
  };
  // Cells are decoded only when --cells is non-empty, which leaves req.cells at its default for
  // ADGROUP runs; for example --cells='[{"object_ids":["1"]},{"object_ids":["2"]}]' decodes into
  // two CreateCell entries.
  if (!ctx.str(kCells).empty()) {
    // The second argument is the message used when the flag text is not a JSON array of cells.
    QZ_TRY_ASSIGN(req.cells, json::decodeUser<std::vector<api::split_test::CreateCell>>(
                                 ctx.str(kCells), "--cells is not a valid JSON array"));
  }
  return req;
}

// The request is ignored. errf writes the confirmation note and outln writes the group ID alone on
// its own line, so the bare ID is what follows a successful create.
Status human(const api::split_test::CreateRequest&, const api::split_test::CreateResponse& resp) {
  gofmt::errf("split test created: %s\n", resp.split_test_group_id);
  io::outln(resp.split_test_group_id);
  return {};
}

}  // namespace create

// The Advertiser access level matches kLong, which says the advertiser ID resolves from the global
// flag, env or config.
QZ_COMMAND(createCmd, {
    .use = "create",
    .short_help = "Create a split test group (POST /split_test/create/)",
    .long_help = create::kLong,
    .flags = create::kFlags,
    .run = cli::Requested<create::build, api::split_test::Create, create::human, create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::split_test
