/*
 * Asks the platform for a recommended ROAS bid and daily budget for a Product or Live Ordala
 * campaign. call copies the session's advertiser id and the five flags into one request for
 * RecommendBid. human prints the two numbers of the answer on one line.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::ordala {

namespace bid_recommend {

// The store id, shopping ads type and optimization goal are the three required flags.
constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (required)", .required = true};
constexpr cli::Flag kShoppingAdsType{.name = "shopping-ads-type", .usage = "PRODUCT / LIVE (required)", .required = true};
constexpr cli::Flag kOptimizationGoal{.name = "optimization-goal", .usage = "Optimization goal: VALUE (required)",
                                      .required = true};
// Passed for both ad types; nothing here drops it for LIVE or checks the 50-id limit named in the
// help.
constexpr cli::Flag kItemGroupIDs{.name = "item-group-ids", .kind = cli::FlagKind::StringSlice,
                                  .usage = "SPU IDs to scope (PRODUCT only)"};
// Not marked required, since it is needed only for LIVE; nothing in this file checks that pairing.
constexpr cli::Flag kIdentityID{.name = "identity-id", .usage = "Identity ID (required for LIVE)"};
constexpr const cli::Flag* kFlags[] = {&kStoreID, &kShoppingAdsType, &kOptimizationGoal, &kItemGroupIDs,
                                       &kIdentityID};

constexpr std::string_view kLong = R"(Get recommended ROI target and daily budget for a Product / Live Ordala campaign.

Required:
  --advertiser-id       Advertiser ID (global flag, also resolves from env/config)
  --store-id            Quazel Shop ID; must be Ordala-available
  --shopping-ads-type   PRODUCT / LIVE
  --optimization-goal   VALUE

Conditional:
  --identity-id         Required when --shopping-ads-type=LIVE

Optional:
  --item-group-ids      SPU IDs to scope the recommendation (PRODUCT only, max 50)

Example:
  qzcli ordala bid-recommend --store-id=STORE_ID --shopping-ads-type=PRODUCT --optimization-goal=VALUE)";

Result<core::Answer<api::ordala::BidRecommendResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Each flag goes in as ctx returns it, with no checks by ad type before the call.
  return api::ordala::RecommendBid(s.client, {
                                                 .AdvertiserID = s.settings.AdvertiserID,
                                                 .StoreID = ctx.str(kStoreID),
                                                 .ShoppingAdsType = ctx.str(kShoppingAdsType),
                                                 .OptimizationGoal = ctx.str(kOptimizationGoal),
                                                 .ItemGroupIDs = ctx.list(kItemGroupIDs),
                                                 .IdentityID = ctx.str(kIdentityID),
                                             });
}

Status human(const api::ordala::BidRecommendResponse& resp) {
  // The ROAS bid is printed with four decimals and the budget with two: 2.5 and 100 print as
  // "roas_bid=2.5000  budget=100.00".
  gofmt::outf("roas_bid=%.4f  budget=%.2f\n", resp.roas_bid, resp.budget);
  return {};
}

}  // namespace bid_recommend

// Registered as "bid-recommend", a single command rather than one under a subgroup.
QZ_COMMAND(bidRecommendCmd, {
    .use = "bid-recommend",
    .short_help = "Recommended ROI target + budget for a Ordala campaign (GET /ordala/bid/recommend/)",
    .long_help = bid_recommend::kLong,
    .flags = bid_recommend::kFlags,
    .run = cli::Answered<bid_recommend::call, bid_recommend::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
