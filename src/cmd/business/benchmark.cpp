/*
 * Fetches industry averages for one business category using the platform user token. call builds a
 * BenchmarkRequest from --business-id and --business-category and calls GetBenchmark, and human
 * lays the averages out over three lines. The command record sets no access of its own. The
 * business group names UserToken access, with kQzAccessToken as the user token.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace benchmark {

// No value check is made here, so any string reaches the API.
constexpr cli::Flag kCategory{.name = "business-category",
                              .usage = "Business category enum, e.g. ART_AND_CRAFTS, BEAUTY, GAMING",
                              .required = true};
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kCategory, &kQzAccessToken};

constexpr std::string_view kLong = R"(Get industry benchmarks for a business category: averages (likes, comments,
shares, video views, followers, follower growth, video count, engagement rate) across the
business accounts of one category, to compare with `qzcli business get`.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token.

Required:
  --qz-access-token     Quazel user OAuth access token
  --business-id         Business account open_id
  --business-category   One of:
      ART_AND_CRAFTS, AUTOMOTIVE_AND_TRANSPORTATION, BABY, BEAUTY,
      CLOTHING_AND_ACCESSORIES, EDUCATION_AND_TRAINING, ELECTRONICS,
      FINANCE_AND_INVESTING, FOOD_AND_BEVERAGE, GAMING, HEALTH_AND_WELLNESS,
      HOME_FURNITURE_AND_APPLIANCES, MACHINERY_AND_EQUIPMENT, MEDIA_AND_ENTERTAINMENT,
      PERSONAL_BLOG, PETS, PROFESSIONAL_SERVICES, PUBLIC_ADMINISTRATION, REAL_ESTATE,
      RESTAURANTS_AND_BARS, SHOPPING_AND_RETAIL, SOFTWARE_AND_APPS,
      SPORTS_FITNESS_AND_OUTDOORS, TRAVEL_AND_TOURISM, OTHERS
    (sent as given; the platform judges it)

The answer's business_category is the category's display name, not the enum value.

Example:
  qzcli business benchmark --qz-access-token=act.xxx --business-id=OPEN_ID --business-category=BEAUTY)";

// Every average prints with two decimals except engagement_rate, which gets four. For example, a
// rate of 0.0123 prints as 0.0123 rather than 0.01. The follower growth average is labelled
// follower_growth_30d in this layout.
Status human(const api::business::BenchmarkResponse& r) {
  gofmt::outf("category=%s\n", r.business_category);
  gofmt::outf("  average_likes=%.2f  comments=%.2f  shares=%.2f  views=%.2f\n", r.average_likes, r.average_comments,
              r.average_shares, r.average_video_views);
  gofmt::outf("  follower_count=%.2f  follower_growth_30d=%.2f  video_count=%.2f  engagement_rate=%.4f\n",
              r.average_follower_count, r.average_follower_growth, r.average_video_count, r.average_engagement_rate);
  return {};
}

// Unlike the blockedword commands, no advertiser ID is involved. The business ID is the account's
// open_id.
Result<core::Answer<api::business::BenchmarkResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::BenchmarkRequest req{.BusinessID = ctx.str(kBusinessID), .BusinessCategory = ctx.str(kCategory)};
  return api::business::GetBenchmark(s.client, req);
}

}  // namespace benchmark

QZ_COMMAND(benchmarkCmd, {
    .use = "benchmark",
    .short_help = "Get industry benchmarks for a business category (GET /business/benchmark/)",
    .long_help = benchmark::kLong,
    .flags = benchmark::kFlags,
    .run = cli::Answered<benchmark::call, benchmark::human>,
});

}  // namespace qz::cmd::business
