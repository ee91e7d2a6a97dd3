/*
 * Defines the campaign-level `update` command, which sends a partial JSON body to OrdalaUpdate.
 * cli::runBody merges --campaign-id into the body as campaign_id, checks the fields listed by
 * ordalaUpdateRequiredFields and honours --dry-run. On success the lambda prints the campaign
 * summary that comes back.
 */
#include "api/campaign/ordala.hpp"
#include "cli/body_command.hpp"
#include "cmd/campaign/ordala/ordala.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::campaign {

namespace ordala_update {

// Optional, unlike the info command's flag of the same name, because the body may already carry
// campaign_id.
constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Ordala Campaign ID (overrides body)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kCampaignID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Incrementally update a Ordala Campaign.

To switch a campaign on or off use /campaign/status/update/ instead: this endpoint
does NOT change run status.

)" QZ_ORDALA_BODY_HELP_HEAD R"(  --advertiser-id   Global flag, always overrides the body's advertiser_id
  --campaign-id     Ordala Campaign ID

Use --dry-run to print the merged body and exit without calling the API.

Example:
  echo '{"campaign_name":"Shop sales renamed","budget":100}' > update.json
  qzcli campaign ordala update --campaign-id=CAMPAIGN_ID --body-from-file=update.json --dry-run)";

constexpr cli::BodyRules kRules{.required = api::campaign::ordalaUpdateRequiredFields};

Status run(cli::Ctx& ctx) {
  return cli::runBody(ctx, kRules, {body::text("campaign_id", ctx.str(kCampaignID))}, api::campaign::OrdalaUpdate,
                      [](const api::campaign::OrdalaCampaignSummary& c) {
                        // Prints the campaign as returned after the update, with budget and
                        // roas_bid to two decimals, so a budget of 100 shows as 100.00.
                        gofmt::outf("%s  %s  status=%s  budget=%.2f  roas_bid=%.2f\n", c.campaign_id, c.campaign_name,
                                    c.operation_status, c.budget, c.roas_bid);
                        return Status{};
                      });
}

}  // namespace ordala_update

QZ_COMMAND(ordalaUpdateCmd, {
    .use = "update",
    .short_help = "Update a Ordala Campaign (POST /campaign/ordala/update/)",
    .long_help = ordala_update::kLong,
    .flags = ordala_update::kFlags,
    .run = ordala_update::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
