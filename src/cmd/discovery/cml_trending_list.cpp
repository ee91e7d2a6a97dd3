/*
 * Defines the cml trending-list command, which fetches the popular Commercial Music Library tracks
 * for a business account. call copies the four flags into a CMLTrendingListRequest and sends it
 * with the session client; human prints one line per returned track. The request carries no
 * advertiser ID, so the command is registered with client access instead of advertiser access.
 */
#include "api/discovery/discovery.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::discovery {

namespace cml_trending_list {

constexpr cli::Flag kBusinessID{.name = "business-id",
                                .usage = "Business account open ID (from the user OAuth token endpoint)",
                                .required = true};
// The optional flags carry no default in code. The defaults named in their usage text are the
// platform's, and it applies them when a flag is left out.
constexpr cli::Flag kGenre{.name = "genre", .usage = "Music genre (default ALL)"};
constexpr cli::Flag kCountryCode{.name = "country-code", .usage = "Country or region code (default US)"};
constexpr cli::Flag kDateRange{.name = "date-range", .usage = "1DAY / 7DAY / 30DAY / 90DAY (default 7DAY)"};
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kGenre, &kCountryCode, &kDateRange};

constexpr std::string_view kLong = R"(List up to 100 popular tracks of the Commercial Music Library (CML), cleared for
organic content and for ad creation, with their rank, artist, genres, duration, preview
and song clips, and daily trend.

This command is asked for a Quazel Business Account, not for an advertiser: the
advertiser ID is not used.

Required:
  --business-id    The business account's open ID, as returned by the user OAuth token
                   endpoint /qz_user/oauth2/token/

Optional (the platform's default applies when left out):
  --genre          A genre of the platform's CML genre list. Default ALL.
  --country-code   Country or region code. Default US.
  --date-range     1DAY / 7DAY / 30DAY / 90DAY. Default 7DAY.

Example:
  qzcli discovery cml trending-list --business-id=OPEN_ID --country-code=GB --date-range=30DAY)";

Result<core::Answer<api::discovery::CMLTrendingListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::discovery::CMLTrendingListRequest req{
      .BusinessID = ctx.str(kBusinessID),
      .Genre = ctx.str(kGenre),
      .CountryCode = ctx.str(kCountryCode),
      .DateRange = ctx.str(kDateRange),
  };
  return api::discovery::GetCMLTrendingList(s.client, req);
}

// An empty list is reported with a note through errln but still returns success, so an answer with
// no tracks is not treated as an error.
Status human(const api::discovery::CMLTrendingListResponse& resp) {
  const auto& list = resp.list;
  if (list.empty()) {
    io::errln("no tracks returned");
    return {};
  }
  // For a track with ID 123, rank 1, artist A, name B and duration 30, this prints '123  rank=1  A
  // — B  duration=30s  genres=...'. The cast gives the %d verb a 64-bit integer.
  for (const auto& t : list)
    gofmt::outf("%s  rank=%s  %s — %s  duration=%ds  genres=%v\n", t.commercial_music_id, t.rank_position, t.artist,
                t.commercial_music_name, static_cast<int64_t>(t.duration), t.genres);
  return {};
}

}  // namespace cml_trending_list

QZ_COMMAND(cmlTrendingListCmd, {
    .use = "trending-list",
    .short_help = "List up to 100 popular CML tracks (GET /discovery/cml/trending_list/)",
    .long_help = cml_trending_list::kLong,
    .flags = cml_trending_list::kFlags,
    .run = cli::Answered<cml_trending_list::call, cml_trending_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::discovery
