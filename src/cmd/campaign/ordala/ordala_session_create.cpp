/*
 * Defines the `create` command, which posts a max delivery or creative boost session into a
 * Product Ordala Campaign. The body comes from --body or --body-from-file. cli::runBody merges the
 * campaign and store flag values into it as overrides and checks the fields named in kRules. It
 * then either prints the merged body for --dry-run or sends it through OrdalaSessionCreate, whose
 * summary the lambda prints.
 */
#include "api/campaign/ordala.hpp"
#include "cli/body_command.hpp"
#include "cmd/campaign/ordala/ordala.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::campaign {

namespace ordala_session_create {

constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kSessionCampaignID, &kSessionStoreID,
                                       &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a max delivery session (session.bid_type=NO_BID) for a product, or a creative
boost session (session.bid_type=CREATIVE_NO_BID) for a video, within a Product Ordala Campaign.

)" QZ_ORDALA_BODY_HELP_HEAD QZ_ORDALA_SESSION_OVERRIDES_HELP R"(
Required body fields (validated): advertiser_id, campaign_id, store_id, session.

Prerequisites (checked by Quazel):
  - Max delivery: the campaign must use the target-ROI bid type CUSTOM.
  - Creative boost: the campaign must be ACTIVE and the product must have no active max
    delivery session. Creative boost is limited to 100 videos per campaign; sessions of one
    video cannot overlap; the video's creative_delivery_status must not be
    AUTHORIZATION_NEEDED, EXCLUDED, REJECTED or UNAVAILABLE.

Use --dry-run to print the merged body and exit without calling the API.

Example:
  cat > session.json <<'JSON'
  {"session":{"bid_type":"NO_BID","product_list":[{"spu_id":"SPU_ID"}],"budget":50,
   "schedule_start_time":"2026-06-01 00:00:00"}}
  JSON
  qzcli campaign ordala session create --campaign-id=CID --store-id=STORE_ID --body-from-file=session.json --dry-run)";

// Takes its required field list from the API layer rather than repeating it here.
constexpr cli::BodyRules kRules{.required = api::campaign::ordalaSessionCreateRequiredFields};

Status run(cli::Ctx& ctx) {
  // Only campaign_id and store_id can be overridden by flags; everything under session must come
  // from the body.
  return cli::runBody(ctx, kRules,
                      {body::text("campaign_id", ctx.str(kSessionCampaignID)),
                       body::text("store_id", ctx.str(kSessionStoreID))},
                      api::campaign::OrdalaSessionCreate, [](const api::campaign::OrdalaSessionCreateSummary& r) {
                        // The confirmation goes to stderr and the bare id alone to stdout, so a
                        // script can capture the new session id from standard output.
                        gofmt::errf("session created: %s\n", r.session_id);
                        io::outln(r.session_id);
                        return Status{};
                      });
}

}  // namespace ordala_session_create

QZ_COMMAND(ordalaSessionCreateCmd, {
    .use = "create",
    .short_help = "Create max delivery or creative boost session (POST /campaign/ordala/session/create/)",
    .long_help = ordala_session_create::kLong,
    .flags = ordala_session_create::kFlags,
    .run = ordala_session_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
