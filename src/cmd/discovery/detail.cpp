/*
 * Defines the discovery detail command, which fetches the detail of one popular hashtag. call
 * fills a DetailRequest with the advertiser ID from the session settings and four required flags,
 * then sends it through the session client. human prints a summary line, the audience age shares
 * when present, and the top countries. Because the advertiser ID comes from the settings, the
 * command is registered with advertiser access.
 */
#include "api/discovery/discovery.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::discovery {

namespace detail {

constexpr cli::Flag kDiscoveryType{.name = "discovery-type", .usage = "Discovery type: HASHTAG", .required = true};
constexpr cli::Flag kHashtagID{.name = "hashtag-id", .usage = "Hashtag ID (from discovery trending-list)",
                               .required = true};
constexpr cli::Flag kCountryCode{.name = "country-code",
                                 .usage = "Country or region code (the value used for the trending list)",
                                 .required = true};
// All four flags are required here. trending-list and video-list instead leave country and date
// range to platform defaults.
constexpr cli::Flag kDateRange{.name = "date-range", .usage = "1DAY / 7DAY / 30DAY / 120DAY", .required = true};
constexpr const cli::Flag* kFlags[] = {&kDiscoveryType, &kHashtagID, &kCountryCode, &kDateRange};

constexpr std::string_view kLong = R"(Get the detail of one popular hashtag: views and posts (for the period and over its
lifetime), top countries, daily trend, audience insights (age distribution) and status.

If hashtag_status is ONLINE, the hashtag_id can be used as a targeting action category
(action_category_ids of ad group creation).

Required:
  --advertiser-id    Global flag (also resolves from env/config)
  --discovery-type   HASHTAG
  --hashtag-id       A hashtag ID from 'qzcli discovery trending-list'
  --country-code     The country or region code used for the trending list
  --date-range       1DAY / 7DAY / 30DAY / 120DAY

Example:
  qzcli discovery detail --discovery-type=HASHTAG --hashtag-id=1234 --country-code=US --date-range=7DAY)";

Result<core::Answer<api::discovery::DetailResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::discovery::DetailRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .DiscoveryType = ctx.str(kDiscoveryType),
      .HashtagID = ctx.str(kHashtagID),
      .CountryCode = ctx.str(kCountryCode),
      .DateRange = ctx.str(kDateRange),
  };
  return api::discovery::GetDetail(s.client, req);
}

// audience_insights is tested before it is used, so a reply without insights skips the age lines.
// Each share prints with four decimals, e.g. 0.1234 as 'pct=0.1234'. Top countries go through
// errf, and only when that list is non-empty.
Status human(const api::discovery::DetailResponse& d) {
  gofmt::outf("%s  #%s  status=%s  views=%d  posts=%d\n", d.hashtag_id, d.hashtag_name, d.hashtag_status, d.views,
              d.posts);
  if (d.audience_insights)
    for (const auto& a : d.audience_insights->audience_ages) gofmt::outf("  age=%s  pct=%.4f\n", a.age, a.percentage);
  if (!d.top_country_list.empty()) gofmt::errf("top countries: %v\n", d.top_country_list);
  return {};
}

}  // namespace detail

QZ_COMMAND(detailCmd, {
    .use = "detail",
    .short_help = "Get detail of a popular hashtag (GET /discovery/detail/)",
    .long_help = detail::kLong,
    .flags = detail::kFlags,
    .run = cli::Answered<detail::call, detail::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::discovery
