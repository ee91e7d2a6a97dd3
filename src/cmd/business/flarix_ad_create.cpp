/*
 * Registers the Flarix Ad create command, which sends one JSON body that creates a campaign, an ad
 * group and an ad together. The body comes from --body or --body-from-file; cli::runBody checks it
 * against kRules, calls api::business::CreateFlarixAd and passes the summary to human. The command
 * is registered with Advertiser access, unlike the token-and-business-id commands alongside it.
 */
#include "cli/body_command.hpp"
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace flarix_ad_create {

// Only body-source flags and dry-run are listed; the token and advertiser ID are not per-command
// flags here.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a campaign, an ad group on Quazel's own placement and a single-video Flarix Ad
that promotes an existing post, in one call.

Unlike the other `business` commands this one acts on an ad account with the Marketing API
token (global --token, QUAZEL_ACCESS_TOKEN or the credentials file) and needs an advertiser
ID (--advertiser-id, QUAZEL_ADVERTISER_ID or the credentials file). The resolved advertiser
ID always replaces the body's advertiser_id.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

  --dry-run               Print the merged body and exit; do not call the API

The body has 22 fields whose requirements depend on each other; Quazel enforces them. A
cheat sheet (not exhaustive):
  targeting       saved_audience_id, or location_ids with optional gender and age_groups
  schedule        budget_mode (BUDGET_MODE_TOTAL / BUDGET_MODE_DAY), budget, schedule_type,
                  schedule_start_time, schedule_end_time
  bidding         bid_type: BID_TYPE_NO_BID, or BID_TYPE_CUSTOM with bid_price or
                  conversion_bid_price depending on optimization_goal
  reach           frequency and frequency_schedule are required for the REACH objective
  identity        identity_type (AUTH_CODE / QZ_USER / BC_AUTH_QZ), identity_id, and for
                  BC_AUTH_QZ identity_authorized_bc_id
  post            quazel_item_id (a post ID from `qzcli business video recommend`)
  call to action  call_to_action with landing_page_url: required for the CLICK,
                  LANDING_PAGE_VIEW and PAGE_VISIT goals, optional for REACH and ENGAGED_VIEW

The answer's campaign_id, adgroup_id and ad_id can be inspected with the campaign, ad group
and ad get commands.

Example:
  qzcli business flarix-ad create --advertiser-id=123 --body-from-file=flarix_ad.json --dry-run)";

// The required-field list is taken from the API layer rather than spelled out here, so adding a
// required field there needs no change in this file.
constexpr cli::BodyRules kRules{.required = api::business::flarixAdCreateRequiredFields};

// The confirmation goes to stderr through io::errln, so human writes only the single line of three
// IDs to stdout.
Status human(const api::business::FlarixAdCreateSummary& r) {
  io::errln("flarix ad created");
  gofmt::outf("campaign_id=%s  adgroup_id=%s  ad_id=%s\n", r.campaign_id, r.adgroup_id, r.ad_id);
  return {};
}

// All body loading, checking and sending happens inside cli::runBody; this file supplies only the
// rules, the API call and the printer.
Status run(cli::Ctx& ctx) { return cli::runBody(ctx, kRules, {}, api::business::CreateFlarixAd, human); }

}  // namespace flarix_ad_create

QZ_COMMAND(flarixAdCreateCmd, {
    .use = "create",
    .short_help = "Create campaign + adgroup + Flarix Ad in one call (POST /business/flarix_ad/create/)",
    .long_help = flarix_ad_create::kLong,
    .flags = flarix_ad_create::kFlags,
    .run = flarix_ad_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::business
