/*
 * Defines `auvana campaign update`, an incremental edit of one upgraded campaign. build reads the
 * required campaign id, plus the optional name, budget, budget auto-adjust strategy and PO number,
 * into an UpdateCampaignRequest with the session's advertiser id, then validates it.
 * cli::Requested then sends the request through api::auvana::UpdateCampaign, or prints the body
 * under --dry-run, and human prints the updated campaign.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

namespace campaign_update {

// The only flag marked .required; every other field may be left out so that it stays unchanged,
// per the long help.
constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "REQUIRED. Campaign ID to update", .required = true};
constexpr cli::Flag kCampaignName{.name = "campaign-name", .usage = "New campaign name (max 512 chars, no emoji)"};
constexpr cli::Flag kBudgetAutoAdjustStrategy{.name = "budget-auto-adjust-strategy", .usage = "AUTO_BUDGET_INCREASE / UNSET (allowlist + preconditions)"};
// Read with ctx.number. Per the usage, its meaning depends on --budget-auto-adjust-strategy, but
// the two are not cross-checked here.
constexpr cli::Flag kBudget{.name = "budget", .kind = cli::FlagKind::Float64, .usage = "New campaign budget (semantics depend on budget_auto_adjust_strategy)"};
constexpr cli::Flag kPoNumber{.name = "po-number", .usage = "PO number for invoice tracking"};
constexpr const cli::Flag* kFlags[] = {&kCampaignID, &kCampaignName, &kBudgetAutoAdjustStrategy,
                                       &kBudget,     &kPoNumber,     &kDryRunTyped};

constexpr std::string_view kLong = R"(Update an upgraded Auvana campaign incrementally: only the fields that are set will be changed.

Required:
  --campaign-id     Campaign to update
  --advertiser-id   From the global flag, QUAZEL_ADVERTISER_ID or the credentials file

Editable fields:
  --campaign-name                 Up to 512 characters, no emoji
  --budget                        New budget; its meaning depends on the budget auto-adjust strategy
  --budget-auto-adjust-strategy   AUTO_BUDGET_INCREASE / UNSET (allowlist and preconditions apply)
  --po-number                     PO number for invoice tracking

--dry-run prints the JSON body without calling the API.

Example:
  qzcli auvana campaign update --campaign-id=123 --campaign-name=renamed --budget=50)";

// Each optional flag is read even when absent, as an empty string or whatever ctx.number yields.
// Telling an absent flag apart from a set one is left to UpdateCampaignRequest and its
// serialization.
Result<api::auvana::UpdateCampaignRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::auvana::UpdateCampaignRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .campaign_id = ctx.str(kCampaignID),
      .campaign_name = ctx.str(kCampaignName),
      .budget_auto_adjust_strategy = ctx.str(kBudgetAutoAdjustStrategy),
      .budget = ctx.number(kBudget),
      .po_number = ctx.str(kPoNumber),
  };
  // A rejected request returns Validate's error instead of the request, so the caller gets no
  // UpdateCampaignRequest.
  QZ_TRY(req.Validate());
  return req;
}

// The id goes to stderr and the summary line to stdout. modify_time is printed as the string it
// arrives in.
Status human(const api::auvana::UpdateCampaignRequest&, const api::auvana::UpdateCampaignResponse& c) {
  gofmt::errf("campaign updated: %s\n", c.campaign_id);
  gofmt::outf("%s  %s  status=%s  budget=%g  budget_mode=%s  modify=%s\n", c.campaign_id, c.campaign_name,
              c.operation_status, c.budget, c.budget_mode, c.modify_time);
  return {};
}

}  // namespace campaign_update

QZ_COMMAND(campaignUpdateCmd, {
    .use = "update",
    .short_help = "Update an upgraded Auvana campaign (POST /auvana/campaign/update/)",
    .long_help = campaign_update::kLong,
    .flags = campaign_update::kFlags,
    .run = cli::Requested<campaign_update::build, api::auvana::UpdateCampaign, campaign_update::human, kTypedDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
