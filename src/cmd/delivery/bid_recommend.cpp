/*
 * Fetches recommended bids for existing ad groups. call passes the client, the advertiser ID and
 * the --adgroup-id list to api::delivery::RecommendBid. human prints one header line per ad group,
 * followed by one line per recommendation.
 */
#include "api/delivery/delivery.hpp"
#include "cli/runtime.hpp"
#include "cmd/delivery/flags.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::delivery {

namespace bid_recommend {

constexpr const cli::Flag* kFlags[] = {&kAdgroupID};

constexpr std::string_view kLong = R"(Get recommended bids for existing ad groups (to be deprecated by the platform).

Returns 9 sets of recommended bids with the same-day estimated cost when a bid is adopted
(raise ratios from -10% to +30% in 5% steps). The platform recommends moving to
/tool/diagnosis/get/ and reading bid_edr_info instead.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --adgroup-id      Ad group IDs (max 20), repeatable or comma-separated

Adopting a bid: update the ad group (conversion_bid_price) within the same day in the
advertiser's time zone. Note: 'tool bid recommend' is a different endpoint that gives a
single suggested bid.

Example:
  qzcli delivery bid recommend --adgroup-id=111,222 --human)";

Result<core::Answer<api::delivery::BidRecommendResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // ctx.list is used because --adgroup-id is a StringSlice flag, so repeated and comma-separated
  // values arrive as one list.
  return api::delivery::RecommendBid(s.client, s.settings.AdvertiserID, ctx.list(kAdgroupID));
}

Status human(const api::delivery::BidRecommendResponse& resp) {
  const auto& results = resp.results;
  // An empty result is still a success: the message goes to io::errln, and nothing is written
  // through outf.
  if (results.empty()) {
    io::errln("no bid recommendations returned");
    return {};
  }
  for (const auto& r : results) {
    gofmt::outf("adgroup_id=%s recommendations=%d\n", r.adgroup_id, r.recommendations.size());
    // The signed %+.2f keeps the direction of a ratio visible: -0.1 prints as -0.10 and 0.05 as
    // +0.05. The bid keeps four decimals and the cost figures keep two.
    for (const auto& x : r.recommendations)
      gofmt::outf("  ratio=%+.2f bid=%.4f est_cost=%.2f uplift=%.2f uplift_ratio=%+.2f\n", x.bid_increase_ratio,
                  x.recommended_bid, x.estimated_cost, x.cost_uplift, x.cost_uplift_ratio);
  }
  return {};
}

}  // namespace bid_recommend

QZ_COMMAND(bidRecommendCmd, {
    .use = "recommend",
    .short_help = "Get recommended bids for ad groups (GET /delivery/bid/recommend/, to-be-deprecated)",
    .long_help = bid_recommend::kLong,
    .flags = bid_recommend::kFlags,
    .run = cli::Answered<bid_recommend::call, bid_recommend::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::delivery
