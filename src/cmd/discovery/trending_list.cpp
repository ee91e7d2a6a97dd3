/*
 * Defines the discovery trending-list command, which lists popular hashtags for a country or
 * region and a period. call puts the advertiser ID from the session settings and the four flags
 * into a TrendingListRequest and sends it through the session client. human prints one line per
 * hashtag. The hashtag IDs it shows are the input for the detail and video-list commands.
 */
#include "api/discovery/discovery.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::discovery {

namespace trending_list {

constexpr cli::Flag kDiscoveryType{.name = "discovery-type", .usage = "Discovery type: HASHTAG", .required = true};
constexpr cli::Flag kCountryCode{.name = "country-code", .usage = "Country or region code (default US)"};
constexpr cli::Flag kCategoryName{.name = "category-name",
                                  .usage = "Hashtag industry category, level 1 or 2 (default ALL)"};
// Only discovery-type is required. Country, category and date range are sent as read, and the
// platform applies the defaults in their usage text when they are left out.
constexpr cli::Flag kDateRange{.name = "date-range", .usage = "1DAY / 7DAY / 30DAY / 120DAY (default 7DAY)"};
constexpr const cli::Flag* kFlags[] = {&kDiscoveryType, &kCountryCode, &kCategoryName, &kDateRange};

constexpr std::string_view kLong = R"(List the top 200 popular hashtags on Quazel for a country or region and a period,
with their rank, rank change, views, posts and daily trend.

Required:
  --advertiser-id    Global flag (also resolves from env/config)
  --discovery-type   HASHTAG

Optional (the platform's default applies when left out):
  --country-code     Country or region code. Default US.
  --category-name    Hashtag industry category, level 1 or 2. Default ALL.
  --date-range       1DAY / 7DAY / 30DAY / 120DAY. Default 7DAY.

Use a hashtag_id of the answer with 'qzcli discovery detail' and 'qzcli discovery video-list'.

Example:
  qzcli discovery trending-list --discovery-type=HASHTAG --country-code=US --date-range=30DAY)";

Result<core::Answer<api::discovery::TrendingListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::discovery::TrendingListRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .DiscoveryType = ctx.str(kDiscoveryType),
      .CountryCode = ctx.str(kCountryCode),
      .CategoryName = ctx.str(kCategoryName),
      .DateRange = ctx.str(kDateRange),
  };
  return api::discovery::GetTrendingList(s.client, req);
}

// An empty list writes a note and still returns success. Otherwise each hashtag prints as, e.g.,
// '42  rank=3 (rank change)  views=1000  posts=50  #summer', with the rank change in parentheses
// after the rank.
Status human(const api::discovery::TrendingListResponse& resp) {
  const auto& list = resp.list;
  if (list.empty()) {
    io::errln("no trending hashtags returned");
    return {};
  }
  for (const auto& h : list)
    gofmt::outf("%s  rank=%s (%s)  views=%d  posts=%d  #%s\n", h.hashtag_id, h.rank_position, h.rank_change, h.views,
                h.posts, h.hashtag_name);
  return {};
}

}  // namespace trending_list

QZ_COMMAND(trendingListCmd, {
    .use = "trending-list",
    .short_help = "List top 200 popular hashtags on Quazel (GET /discovery/trending_list/)",
    .long_help = trending_list::kLong,
    .flags = trending_list::kFlags,
    .run = cli::Answered<trending_list::call, trending_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::discovery
