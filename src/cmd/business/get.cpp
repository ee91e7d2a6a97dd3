/*
 * Registers the business get command, which fetches a Quazel account's profile and, with the right
 * scopes, its daily metrics and audience breakdowns. call maps the flags onto a GetRequest and
 * sends it through api::business::Get with the session's client; cli::Answered then hands the
 * answer to human. human always prints the profile line and adds the bio, link, metrics and
 * audience sections only when the response holds data for them.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace get {

using cli::FlagKind;

// Defined inside namespace get, this kBusinessID is found before any flag of the same name in the
// enclosing business namespace, giving this command its own usage text that also accepts a
// creator_id.
constexpr cli::Flag kBusinessID{.name = "business-id",
                                .usage = "Business account ID: open_id from OAuth, or creator_id from 'qzcli qz-user token-info'",
                                .required = true};
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "Start date YYYY-MM-DD (UTC; platform default: 7 days ago)"};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "End date YYYY-MM-DD (UTC; platform default: yesterday)"};
// A StringSlice read with ctx.list, so both --fields=a,b and a repeated flag end up as a list of
// names.
constexpr cli::Flag kFields{.name = "fields", .kind = FlagKind::StringSlice,
                            .usage = "Fields to return (comma-separated; default display_name,profile_image)"};
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kQzAccessToken, &kStartDate, &kEndDate, &kFields};

constexpr std::string_view kLong = R"(Get a Quazel business account's profile and insights.

Token: the Quazel user OAuth token (Login Kit / Account API), passed with
--qz-access-token. The Marketing API token shown by `qzcli auth show` does NOT work here.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       OAuth open_id, or creator_id from `qzcli qz-user token-info`

Optional:
  --fields            Fields to return; without it the platform returns display_name and
                      profile_image only. What comes back depends on the token's scopes:
                        user.info.basic     display_name, profile_image
                        user.info.username  username
                        user.info.profile   bio_description, profile_deep_link, is_verified
                        user.info.stats     following_count, followers_count, total_likes,
                                            videos_count
                        user.account.type   is_business_account
                        user.insights       metrics (daily) and the audience lists
  --start-date        YYYY-MM-DD (UTC); platform default 7 days ago
  --end-date          YYYY-MM-DD (UTC); platform default yesterday

The platform looks back at most 60 days, delays daily metrics by 24-48 hours, and gives
audience data only to accounts with at least 100 followers.

Example:
  qzcli business get --qz-access-token=act.xxx --business-id=OPEN_ID \
    --fields=username,followers_count,metrics --start-date=2025-01-01 --end-date=2025-01-07)";

// Fields the token's scopes did not cover still appear in this first line, with whatever empty or
// zero values the response holds.
Status human(const api::business::GetResponse& r) {
  gofmt::outf("@%s  %s  followers=%d  following=%d  likes=%d  videos=%d  verified=%v  business=%v\n", r.username,
              r.display_name, r.followers_count, r.following_count, r.total_likes, r.videos_count, r.is_verified,
              r.is_business_account);
  if (!r.bio_description.empty()) gofmt::outf("bio: %s\n", r.bio_description);
  if (!r.profile_deep_link.empty()) gofmt::outf("link: %s\n", r.profile_deep_link);
  if (!r.metrics.empty()) {
    // The count is the vector's size, so a seven-day range shows "daily metrics (7 days)".
    gofmt::outf("\ndaily metrics (%d days):\n", r.metrics.size());
    for (const auto& m : r.metrics)
      gofmt::outf("  %s  views=%d  likes=%d  comments=%d  shares=%d  followers=%d\n", m.date, m.video_views, m.likes,
                  m.comments, m.shares, m.followers_count);
  }
  if (!r.audience_countries.empty()) {
    io::out("\ntop countries:\n");
    // Percentages arrive as fractions and are scaled by 100 for display: 0.425 prints as 42.5%
    // with one decimal.
    for (const auto& c : r.audience_countries) gofmt::outf("  %s  %.1f%%\n", c.country, c.percentage * 100);
  }
  if (!r.audience_genders.empty()) {
    io::out("\ngenders:\n");
    for (const auto& g : r.audience_genders) gofmt::outf("  %s  %.1f%%\n", g.gender, g.percentage * 100);
  }
  return {};
}

// Dates are passed as typed, with no format or range check in this function.
Result<core::Answer<api::business::GetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::GetRequest req{.BusinessID = ctx.str(kBusinessID),
                                .StartDate = ctx.str(kStartDate),
                                .EndDate = ctx.str(kEndDate),
                                .Fields = ctx.list(kFields)};
  return api::business::Get(s.client, req);
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "Get Quazel account profile + insights (GET /business/get/)",
    .long_help = get::kLong,
    .flags = get::kFlags,
    .run = cli::Answered<get::call, get::human>,
});

}  // namespace qz::cmd::business
