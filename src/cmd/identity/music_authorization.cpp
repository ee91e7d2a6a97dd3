/*
 * Implements `identity music authorization`. call copies seven flags and the advertiser id into
 * one request for api::identity::GetMusicAuthorization. human prints a nested report: one line per
 * post, then one indented line for each song in that post's authorization_infos. The locations and
 * the start and end times are sent exactly as given, so they should match the ad's real delivery
 * settings.
 */
#include "api/identity/identity.hpp"
#include "cli/runtime.hpp"
#include "cmd/identity/identity.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::identity {

namespace music_authorization {

// All five flags declared in this file are marked required. Only the BC id, from the shared
// header, is optional.
constexpr cli::Flag kItemID{.name = "item-id", .usage = "REQUIRED. Quazel post ID", .required = true};
constexpr cli::Flag kIdentityType{.name = "identity-type", .usage = "REQUIRED. AUTH_CODE / QZ_USER / BC_AUTH_QZ",
                                  .required = true};
// A StringSlice flag read with ctx.list. Per its usage text, --locations=US,CA is given
// comma-separated and is sent as the request's Locations list.
constexpr cli::Flag kLocations{.name = "locations", .kind = cli::FlagKind::StringSlice,
                               .usage = "REQUIRED. Targeting locations (comma-separated)", .required = true};
// Both times are passed as the raw strings typed. No format check, and no check that start comes
// before end, happens here.
constexpr cli::Flag kStartTime{.name = "start-time", .usage = "REQUIRED. Ad start (UTC, \"YYYY-MM-DD HH:MM:SS\")",
                               .required = true};
constexpr cli::Flag kEndTime{.name = "end-time", .usage = "REQUIRED. Ad end (UTC, \"YYYY-MM-DD HH:MM:SS\")",
                             .required = true};
constexpr const cli::Flag* kFlags[] = {&kItemID,   &kIdentityID, &kIdentityType, &kIdentityAuthorizedBcID,
                                       &kLocations, &kStartTime, &kEndTime};

constexpr std::string_view kLong = R"(Tell whether the music of a post is licensed to run as an ad in the given
locations and time window. The authorization is scoped by region and time, so the
locations, start time and end time must match the real delivery settings of the ad.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --item-id         Quazel post ID
  --identity-id     Identity ID
  --identity-type   AUTH_CODE / QZ_USER / BC_AUTH_QZ
  --locations       Targeting locations, comma-separated (e.g. US,CA)
  --start-time      Ad delivery start, UTC "YYYY-MM-DD HH:MM:SS"
  --end-time        Ad delivery end, UTC "YYYY-MM-DD HH:MM:SS"
Optional:
  --identity-authorized-bc-id   Required when --identity-type=BC_AUTH_QZ

Example:
  qzcli identity music authorization --item-id=P --identity-id=I --identity-type=QZ_USER \
    --locations=US,CA --start-time="2025-01-01 00:00:00" --end-time="2025-01-31 23:59:59")";

Result<core::Answer<api::identity::MusicAuthorizationResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // No advertiser-id check before the request, unlike info, list and video list.
  return api::identity::GetMusicAuthorization(s.client, {
                                                            .AdvertiserID = s.settings.AdvertiserID,
                                                            .ItemID = ctx.str(kItemID),
                                                            .IdentityID = ctx.str(kIdentityID),
                                                            .IdentityType = ctx.str(kIdentityType),
                                                            .IdentityAuthorizedBcID = ctx.str(kIdentityAuthorizedBcID),
                                                            .Locations = ctx.list(kLocations),
                                                            .StartTime = ctx.str(kStartTime),
                                                            .EndTime = ctx.str(kEndTime),
                                                        });
}

// Example: a post with two songs prints a line ending in songs=2. It is followed by two indented
// lines, each giving the song id, the quoted title and author, and the authorization type.
Status human(const api::identity::MusicAuthorizationResponse& resp) {
  for (const auto& item : resp.music_authorization) {
    gofmt::outf("%s  status=%s  songs=%d\n", item.item_id, item.music_status, item.authorization_infos.size());
    // Each song row is indented two spaces under its post. A post with no songs shows only its
    // summary line, with songs=0.
    for (const auto& row : item.authorization_infos)
      gofmt::outf("  %s  %q by %q  auth=%s\n", row.music_id, row.title, row.author, row.authorization_type);
  }
  return {};
}

}  // namespace music_authorization

QZ_COMMAND(musicAuthorizationCmd, {
    .use = "authorization",
    .short_help = "Get music authorization info of a Quazel post (GET /identity/music/authorization/)",
    .long_help = music_authorization::kLong,
    .flags = music_authorization::kFlags,
    .run = cli::Answered<music_authorization::call, music_authorization::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::identity
