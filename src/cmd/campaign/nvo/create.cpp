/*
 * Creates a Legacy Auvana Campaign from a JSON request body. --operation-status is its only
 * command-specific flag beside the body and dry-run flags. run passes kRules, an empty override
 * list, CreateNvo and an inline printer to cli::runBody. The long help ends with the shared
 * QZ_NVO_DEPRECATION text, joined to the raw string at compile time so kLong stays one constant.
 */
#include "api/campaign/nvo.hpp"
#include "cli/body_command.hpp"
#include "cmd/campaign/nvo/nvo.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::campaign {

namespace create {

constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "ENABLE / DISABLE. Defaults to DISABLE for safety"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kOperationStatus, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a Legacy Auvana Campaign.

The request body has more than 70 fields with deep nesting (media_info_list, app_config,
product_info, landing_page_urls, app_tracking_info_list and more), so it is given whole as JSON.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id      Global flag, always overrides the body's advertiser_id
  --operation-status   ENABLE or DISABLE. Defaults to DISABLE (Quazel's own default is ENABLE),
                       so an accidental run never goes live without --operation-status=ENABLE

Before creating, check the quota with /campaign/nvo/quota/get/ (qzcli campaign nvo quota get);
at the cap, pause another campaign with /campaign/status/update/.

Use --dry-run to print the merged body and exit without calling the API.

Example:
  qzcli campaign nvo create --body-from-file=nvo.json --dry-run

)" QZ_NVO_DEPRECATION;

// Unlike nvo update, the rules mark --operation-status as the disable-by-default flag; no
// request-ID flag is named.
constexpr cli::BodyRules kRules{.required = api::campaign::nvoCreateRequiredFields,
                                .disableByDefault = &kOperationStatus};

Status run(cli::Ctx& ctx) {
  // The empty braces mean no body key is set from a command-specific flag.
  return cli::runBody(ctx, kRules, {}, api::campaign::CreateNvo, [](const api::campaign::NvoCampaignSummary& c) {
    gofmt::errf("Auvana campaign created: %s\n", c.campaign_id);
    // The summary prints budget with two decimals, so a budget of 50 shows as 50.00; the creation
    // notice goes to stderr.
    gofmt::outf("%s  %s  status=%s  objective=%s  promo=%s  budget=%.2f\n", c.campaign_id, c.campaign_name,
                c.operation_status, c.objective_type, c.promotion_type, c.budget);
    return Status{};
  });
}

}  // namespace create

QZ_COMMAND(nvoCreateCmd, {
    .use = "create",
    .short_help = "Create a Legacy Auvana Campaign (POST /campaign/nvo/create/)",
    .long_help = create::kLong,
    .flags = create::kFlags,
    .run = create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
