/*
 * Implements "qzo creator authorized", which fetches the profile and insights of a creator who
 * authorized the app. call sends the creator ID and an optional field list through
 * GetCreatorAuthorized. human prints a summary line followed by optional detail lines, and those
 * lines only appear when the answer holds the matching data.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace creator_authorized {

// When no fields are given, the help says the platform returns only profile_image and
// display_name, so most of human's columns then print empty or default values.
constexpr cli::Flag kFields{.name = "fields", .kind = cli::FlagKind::StringSlice,
                            .usage = "Fields to return (comma-separated); default: profile_image, display_name"};
// kCreatorID is shared with the other creator commands through cmd/qzo/qzo.hpp.
constexpr const cli::Flag* kFlags[] = {&kCreatorID, &kFields};

constexpr std::string_view kLong = R"(Get the profile and insights of a creator who authorized your developer app.

Token: an access token the creator granted through the platform's user OAuth (obtain and refresh
it with `qzcli qz-user oauth2 token` / `refresh-token`), not a Marketing API or Business Center
token. Pass it with --token, QUAZEL_ACCESS_TOKEN or the credentials file.

Required:
  --creator-id   The creator's open_id from the user OAuth token answer

Optional:
  --fields       Fields to return. Without it the platform returns only profile_image and
                 display_name. Accepted: profile_image, handle_name, display_name, bio,
                 following_count, followers_count, likes_count, videos_count, creator_rate,
                 country_code, content_labels, industry_labels, audience_countries,
                 audience_genders, audience_ages, audience_devices, audience_usages

Example:
  qzcli qzo creator authorized --creator-id=oid --fields=handle_name,followers_count,audience_countries)";

// The field list is forwarded as typed; unknown names are not filtered here.
Result<core::Answer<api::qzo::CreatorAuthorizedResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qzo::CreatorAuthorizedRequest req{.CreatorID = ctx.str(kCreatorID), .Fields = ctx.list(kFields)};
  return api::qzo::GetCreatorAuthorized(s.client, req);
}

// The first line is always printed. The creator_rate line appears only when that value is set, and
// each label or audience loop prints nothing for an empty list. Audience percentages print with
// four decimals, so 0.1234 shows as "0.1234".
Status human(const api::qzo::CreatorAuthorizedResponse& r) {
  gofmt::outf("%s  %s  followers=%d  videos=%d  likes=%d  country=%s\n", r.handle_name, r.display_name,
              r.followers_count, r.videos_count, r.likes_count, r.country_code);
  if (r.creator_rate) gofmt::outf("  creator_rate: %.2f %s\n", r.creator_rate->rate, r.creator_rate->currency);
  for (const auto& l : r.industry_labels) gofmt::outf("  industry: %s  %s\n", l.label_id.value, l.label_name);
  for (const auto& l : r.content_labels) gofmt::outf("  content: %s  %s\n", l.label_id.value, l.label_name);
  for (const auto& a : r.audience_countries) gofmt::outf("  audience_country: %s  %.4f\n", a.country, a.percentage);
  return {};
}

}  // namespace creator_authorized

QZ_COMMAND(creatorAuthorizedCmd, {
    .use = "authorized",
    .short_help = "Get insights for an authorized QZO Creator (GET /qzo/creator/authorized/)",
    .long_help = creator_authorized::kLong,
    .flags = creator_authorized::kFlags,
    .run = cli::Answered<creator_authorized::call, creator_authorized::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
