/*
 * Implements 'tool bid recommend', which asks Quazel for a suggested bid for cost-cap bidding. The
 * four flags, together with the session's advertiser ID, map one to one onto a
 * BidRecommendRequest. call sends it through api::tool::RecommendBid, and human prints the single
 * bid value. The recommend subcommand is the only member of the bid group.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace bid {

using cli::FlagKind;

// The only optional flag here; the other three are marked required.
constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Existing campaign, for a more accurate suggestion"};
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "TRAFFIC or WEB_CONVERSIONS", .required = true};
// Takes several geo IDs as a list, e.g. --location-ids=6252001,2635167 yields two entries.
constexpr cli::Flag kLocationIDs{.name = "location-ids", .kind = FlagKind::StringSlice,
                                 .usage = "Country or region geo IDs (from 'tool region')", .required = true};
constexpr cli::Flag kExternalAction{
    .name = "external-action",
    .usage = "Conversion event, e.g. CLICK / ON_WEB_DETAIL / COMPLETE_PAYMENT (match the campaign's or pixel's setting)",
    .required = true};
constexpr const cli::Flag* kFlags[] = {&kCampaignID, &kObjectiveType, &kLocationIDs, &kExternalAction};

constexpr std::string_view kLong = R"(Ask for the platform's recommended bid for cost-cap bidding.

The bid is meaningful only with bid_type BID_TYPE_CUSTOM (cost cap); with BID_TYPE_NO_BID,
BID_TYPE_MAX_CONVERSION and the like no bid is set.

Required:
  --objective-type    TRAFFIC or WEB_CONVERSIONS
  --location-ids      country or region geo IDs (from 'tool region')
  --external-action   conversion event, e.g. CLICK / ON_WEB_DETAIL / COMPLETE_PAYMENT,
                      matching the campaign's or pixel's setting

Optional:
  --campaign-id       existing campaign, for a more accurate suggestion

Warning: Quazel treats this endpoint as still being optimized. Take the value as a starting
point and combine it with 'tool diagnosis search-health' or audience-size estimation.

Examples:
  qzcli tool bid recommend --objective-type=TRAFFIC --location-ids=6252001 --external-action=CLICK
  qzcli tool bid recommend --objective-type=WEB_CONVERSIONS --location-ids=6252001,2635167 \
    --external-action=COMPLETE_PAYMENT --campaign-id=1790000000000000 --human)";

Result<core::Answer<api::tool::BidRecommendResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // This request struct uses snake_case members, unlike the PascalCase request structs of other
  // tool commands. As designated initializers, they must follow BidRecommendRequest's declared
  // member order.
  api::tool::BidRecommendRequest req{.advertiser_id = s.settings.AdvertiserID,
                                     .campaign_id = ctx.str(kCampaignID),
                                     .objective_type = ctx.str(kObjectiveType),
                                     .location_ids = ctx.list(kLocationIDs),
                                     .external_action = ctx.str(kExternalAction)};
  return api::tool::RecommendBid(s.client, req);
}

Status human(const api::tool::BidRecommendResponse& resp) {
  // %g prints the value without trailing zeros, e.g. 1.5 rather than 1.500000. The value is in the
  // account's currency and belongs in bid_price only with BID_TYPE_CUSTOM.
  gofmt::outf("bid=%g (use as bid_price when bid_type=BID_TYPE_CUSTOM; account currency)\n", resp.bid);
  return {};
}

}  // namespace bid

QZ_COMMAND(bidRecommendCmd, {
    .use = "recommend",
    .short_help = "System-recommended bid for cost-cap bidding (POST /tool/bid/recommend/)",
    .long_help = bid::kLong,
    .flags = bid::kFlags,
    .run = cli::Answered<bid::call, bid::human>,
    .access = cli::Access::Advertiser,
});

QZ_GROUP(bidCmd, "bid", "Bid suggestion (POST /tool/bid/recommend/)", bidRecommendCmd);

}  // namespace qz::cmd::tool
