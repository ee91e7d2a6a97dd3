/*
 * Registers the budget "update" leaf under "auvana adgroup budget", which sets new budgets for
 * several ad groups at once. The command takes no JSON body. build pairs each ID flag with its
 * budget flag by position, for both the immediate and the scheduled lists, then runs the request's
 * own Validate. cli::Requested sends the result with UpdateAdgroupBudget. human reports from the
 * request that was sent, since the response carries no data.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

namespace adgroup_budget_update {

using cli::FlagKind;

constexpr cli::Flag kAdgroupID{.name = "adgroup-id", .kind = FlagKind::StringSlice, .usage = "Adgroup IDs for immediate budget update (paired with --budget by index)"};
constexpr cli::Flag kBudget{.name = "budget", .kind = FlagKind::Float64Slice, .usage = "Immediate new budgets (paired with --adgroup-id by index)"};
constexpr cli::Flag kScheduledAdgroupID{.name = "scheduled-adgroup-id", .kind = FlagKind::StringSlice, .usage = "Adgroup IDs for scheduled budget update (allowlist; paired with --scheduled-budget by index)"};
constexpr cli::Flag kScheduledBudget{.name = "scheduled-budget", .kind = FlagKind::Float64Slice, .usage = "Scheduled new budgets (paired with --scheduled-adgroup-id by index)"};
constexpr const cli::Flag* kFlags[] = {&kAdgroupID, &kBudget, &kScheduledAdgroupID, &kScheduledBudget, &kDryRunTyped};

constexpr std::string_view kLong = R"(Batch-update budgets for one or more Upgraded Auvana Ad Groups.

Either an immediate budget update OR a scheduled budget change must be set (mutually exclusive).
Both modes pair a list of IDs with a list of budgets by index, at most 20 each:
  Immediate (effective immediately):
    --adgroup-id / --budget
  Scheduled (allowlist; effective from 00:00 next day in ad account TZ):
    --scheduled-adgroup-id / --scheduled-budget

Response data is {} on success — empty does not imply failure.

Examples:
  qzcli auvana adgroup budget update --adgroup-id=1 --budget=20.0 --adgroup-id=2 --budget=30.0
  qzcli auvana adgroup budget update --scheduled-adgroup-id=1 --scheduled-budget=50.0)";

Result<api::auvana::AdgroupBudgetUpdateRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  const auto& ids = ctx.list(kAdgroupID);
  const auto& budgets = ctx.numbers(kBudget);
  const auto& schedIDs = ctx.list(kScheduledAdgroupID);
  const auto& schedBudgets = ctx.numbers(kScheduledBudget);
  // Lists are paired by index, so their lengths must match. For example, --adgroup-id=1
  // --adgroup-id=2 --budget=20 fails with counts 2 and 1 before any request is built.
  if (ids.size() != budgets.size())
    return fail(gofmt::sprintf("--adgroup-id count (%d) must match --budget count (%d)", ids.size(), budgets.size()));
  if (schedIDs.size() != schedBudgets.size())
    return fail(gofmt::sprintf("--scheduled-adgroup-id count (%d) must match --scheduled-budget count (%d)",
                               schedIDs.size(), schedBudgets.size()));

  // Empty lists add no entries. Nothing in build itself checks that exactly one of the two modes
  // is set.
  api::auvana::AdgroupBudgetUpdateRequest req{.advertiser_id = s.settings.AdvertiserID};
  for (size_t i = 0; i < ids.size(); ++i) req.budget.push_back({ids[i], budgets[i]});
  for (size_t i = 0; i < schedIDs.size(); ++i) req.scheduled_budget.push_back({schedIDs[i], schedBudgets[i]});
  // Validate runs on the finished request after pairing, so it sees the same entries that will be
  // sent. A failure returns early, before the API call.
  QZ_TRY(req.Validate());
  return req;
}

// The response is ignored and each line echoes what was sent. %g drops trailing zeros, so a budget
// of 20.0 prints as budget=20.
Status human(const api::auvana::AdgroupBudgetUpdateRequest& req, const api::auvana::AdgroupBudgetUpdateResponse&) {
  io::errln("adgroup budget update accepted (response data is {} on success)");
  for (const auto& b : req.budget) gofmt::outf("immediate  %s  budget=%g\n", b.adgroup_id, b.budget);
  for (const auto& b : req.scheduled_budget)
    gofmt::outf("scheduled  %s  scheduled_budget=%g\n", b.adgroup_id, b.scheduled_budget);
  return {};
}

}  // namespace adgroup_budget_update

QZ_COMMAND(adgroupBudgetUpdateCmd, {
    .use = "update",
    .short_help = "Update Auvana adgroup budgets (POST /auvana/adgroup/budget/update/)",
    .long_help = adgroup_budget_update::kLong,
    .flags = adgroup_budget_update::kFlags,
    .run = cli::Requested<adgroup_budget_update::build, api::auvana::UpdateAdgroupBudget, adgroup_budget_update::human,
                            kTypedDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
