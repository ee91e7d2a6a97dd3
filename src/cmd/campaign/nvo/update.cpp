/*
 * Applies incremental changes to a Legacy Auvana Campaign from a JSON body, with --campaign-id as
 * the only command-specific override. run passes kRules, the override list, UpdateNvo and an
 * inline printer to cli::runBody. The summary line it prints matches the one nvo create prints.
 */
#include "api/campaign/nvo.hpp"
#include "cli/body_command.hpp"
#include "cmd/campaign/nvo/nvo.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::campaign {

namespace update {

constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Campaign ID (overrides body's campaign_id)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kCampaignID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Update a Legacy Auvana Campaign with incremental updates.

The body has more than 50 optional, nested fields; only advertiser_id and campaign_id are
required. Give the body whole as JSON (--body='{...}', --body=- or --body-from-file=PATH).

Flag overrides (priority: flag > body):
  --advertiser-id   Global flag, always overrides the body's advertiser_id
  --campaign-id     Puts the campaign ID in without editing the body

Use --dry-run to print the merged body and exit without calling the API.

Example:
  qzcli campaign nvo update --campaign-id=123 --body='{"campaign_name":"renamed"}'

)" QZ_NVO_DEPRECATION;

// Only the required fields are named: unlike nvo create, no request-ID flag and no
// disable-by-default flag are handed over.
constexpr cli::BodyRules kRules{.required = api::campaign::nvoUpdateRequiredFields};

Status run(cli::Ctx& ctx) {
  // The override list maps --campaign-id onto the body's campaign_id, so one stored body can be
  // reused across campaigns.
  return cli::runBody(ctx, kRules, {body::text("campaign_id", ctx.str(kCampaignID))}, api::campaign::UpdateNvo,
                      [](const api::campaign::NvoCampaignSummary& c) {
                        gofmt::errf("Auvana campaign updated: %s\n", c.campaign_id);
                        // budget prints with two decimals, for example 12.5 as 12.50.
                        gofmt::outf("%s  %s  status=%s  objective=%s  promo=%s  budget=%.2f\n", c.campaign_id,
                                    c.campaign_name, c.operation_status, c.objective_type, c.promotion_type,
                                    c.budget);
                        return Status{};
                      });
}

}  // namespace update

QZ_COMMAND(nvoUpdateCmd, {
    .use = "update",
    .short_help = "Update a Legacy Auvana Campaign (POST /campaign/nvo/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = update::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
