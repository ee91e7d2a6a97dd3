/*
 * Creates an Ordala Campaign for a Quazel Shop from a JSON body. Flags override the campaign name,
 * the shop, the authorized BC and the request ID. run hands kRules, three overrides, OrdalaCreate
 * and an inline printer to cli::runBody. The long help is built from two raw strings around
 * QZ_ORDALA_BODY_HELP_HEAD; adjacent literals join at compile time, so kLong remains one constant.
 */
#include "api/campaign/ordala.hpp"
#include "cli/body_command.hpp"
#include "cmd/campaign/ordala/ordala.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::campaign {

namespace ordala_create {

constexpr cli::Flag kCampaignName{.name = "campaign-name", .usage = "Campaign name (overrides body)"};
constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (overrides body)"};
// Its value lands on the body key store_authorized_bc_id in run.
constexpr cli::Flag kBcID{.name = "store-authorized-bc-id", .usage = "BC ID authorized for the shop (overrides body)"};
constexpr cli::Flag kRequestID{.name = "request-id",
                               .usage = "Idempotency key (generated from the current time in nanoseconds when omitted)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kCampaignName, &kStoreID,
                                       &kBcID,      &kRequestID,         &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a Ordala Campaign (PRODUCT or LIVE shopping ads for a Quazel Shop).

The request body has 30+ fields with deep nesting (promotion_days, auto_budget,
identity_list, item_list, custom_anchor_video_list), so it is given whole as JSON,
with a few override flags on top.

)" QZ_ORDALA_BODY_HELP_HEAD R"(  --advertiser-id            Global flag, always overrides the body's advertiser_id
  --campaign-name            Campaign name
  --store-id                 Quazel Shop ID
  --store-authorized-bc-id   BC authorized for the shop
  --request-id               Idempotency key; generated from the current time in nanoseconds when absent

Use --dry-run to print the merged body and exit without calling the API.

Required body fields (validated): request_id, store_id, store_authorized_bc_id, advertiser_id,
shopping_ads_type, optimization_goal, deep_bid_type, budget, schedule_type, schedule_start_time,
campaign_name.

Example:
  cat > ordala.json <<'JSON'
  {"shopping_ads_type":"PRODUCT","product_specific_type":"ALL","optimization_goal":"VALUE",
   "deep_bid_type":"VO_MIN_ROAS","roas_bid":2.0,"budget":50,"schedule_type":"SCHEDULE_FROM_NOW",
   "schedule_start_time":"2026-06-01 00:00:00","product_video_specific_type":"AUTO_SELECTION",
   "identity_list":[{"identity_id":"IDENTITY_ID","identity_type":"QZ_USER"}]}
  JSON
  qzcli campaign ordala create --campaign-name="Shop sales" --store-id=STORE_ID \
    --store-authorized-bc-id=BC_ID --body-from-file=ordala.json --dry-run)";

// Names the required body fields and the request-ID flag. No disable-by-default flag is given,
// unlike copy task create and nvo create.
constexpr cli::BodyRules kRules{.required = api::campaign::ordalaCreateRequiredFields, .requestID = &kRequestID};

Status run(cli::Ctx& ctx) {
  // Each override pairs a body key with its flag value; the request ID is not in this list and
  // goes through kRules instead.
  return cli::runBody(ctx, kRules,
                      {body::text("campaign_name", ctx.str(kCampaignName)), body::text("store_id", ctx.str(kStoreID)),
                       body::text("store_authorized_bc_id", ctx.str(kBcID))},
                      api::campaign::OrdalaCreate, [](const api::campaign::OrdalaCampaignSummary& c) {
                        gofmt::errf("Ordala campaign created: %s\n", c.campaign_id);
                        // Beyond the other summaries, this one adds shopping_ads_type and
                        // roas_bid, with both numbers at two decimals; for example budget 50 and
                        // roas_bid 2 print as 50.00 and 2.00.
                        gofmt::outf("%s  %s  status=%s  type=%s  budget=%.2f  roas_bid=%.2f\n", c.campaign_id,
                                    c.campaign_name, c.operation_status, c.shopping_ads_type, c.budget, c.roas_bid);
                        return Status{};
                      });
}

}  // namespace ordala_create

QZ_COMMAND(ordalaCreateCmd, {
    .use = "create",
    .short_help = "Create a Ordala Campaign (POST /campaign/ordala/create/)",
    .long_help = ordala_create::kLong,
    .flags = ordala_create::kFlags,
    .run = ordala_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
