/*
 * Defines the `video list` subcommand, which pages through the posts of a business account along
 * with whichever metric fields the caller asks for. call maps the flags onto a VideoListRequest,
 * adding a filter object only when a filter flag was used, and ListVideos sends it. human prints
 * each post through output::PrintList together with the answer's cursor and has_more. The caller
 * passes that cursor back with --cursor to get the next page.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace video_list {

using cli::FlagKind;

// The list is passed through as given. The usage text asks callers to keep item_id in any list
// they supply, and nothing here adds it.
constexpr cli::Flag kFields{.name = "fields", .kind = FlagKind::StringSlice,
                            .usage = "Fields to return (default item_id; keep item_id in the list)"};
constexpr cli::Flag kVideoIDs{.name = "video-ids", .kind = FlagKind::StringSlice, .usage = "Only these post IDs (max 30)"};
constexpr cli::Flag kAdPostOnly{.name = "ad-post-only", .kind = FlagKind::Bool,
                                .usage = "Only posts used in ads (with --video-ids; sent only when given)"};
// Int64 because a millisecond count since 1970 is far beyond the 32-bit range.
constexpr cli::Flag kCursor{.name = "cursor", .kind = FlagKind::Int64, .usage = "Cursor from the previous answer (ms since 1970)"};
// The default and the maximum in the usage text are not checked here; the value goes into the
// request as read.
constexpr cli::Flag kMaxCount{.name = "max-count", .kind = FlagKind::Int, .usage = "Posts per page (default 10, max 20)"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kFields, &kVideoIDs, &kAdPostOnly, &kCursor, &kMaxCount};

constexpr std::string_view kLong = R"(List the posts of an owned Quazel account with their insight metrics.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token.
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id

Optional:
  --fields         Default item_id alone; a requested list must keep item_id. Available:
                   item_id, media_type, is_ad, thumbnail_url, share_url, embed_url, caption,
                   video_duration, likes, comments, shares, favorites, create_time, reach,
                   video_views, total_time_watched, average_time_watched,
                   full_video_watched_rate, new_followers, profile_views, website_clicks,
                   phone_number_clicks, lead_submissions, app_download_clicks, email_clicks,
                   address_clicks, video_view_retention, impression_sources,
                   audience_genders, audience_countries, audience_cities, audience_types,
                   engagement_likes
  --video-ids      Only these posts (max 30)
  --ad-post-only   Only posts used in ads; meaningful only with --video-ids
  --cursor         A time in ms since 1970 (default: now); pass the answer's cursor back
                   while has_more is true
  --max-count      Default 10, max 20

Example:
  qzcli business video list --qz-access-token=act.xxx --business-id=OPEN_ID \
    --fields=item_id,caption,video_views,likes --max-count=20 --human)";

Status human(const api::business::VideoListResponse& r) {
  // PrintList receives the per-post printer plus the cursor state, so paging output is produced
  // there rather than in this lambda.
  return output::PrintList(r.videos, output::kNoHint, output::Cursor(r.cursor, r.has_more), [](const auto& v) {
    gofmt::outf("%s  type=%s  is_ad=%v  views=%d  likes=%d  comments=%d  shares=%d  duration=%.1fs\n", v.item_id,
                v.media_type, v.is_ad, v.video_views, v.likes, v.comments, v.shares, v.video_duration);
    // Captions are shortened with output::Truncate at 80 to keep each post compact. Posts without
    // a caption or a share URL skip those lines.
    if (!v.caption.empty()) gofmt::outf("  caption: %s\n", output::Truncate(v.caption, 80));
    if (!v.share_url.empty()) gofmt::outf("  url: %s\n", v.share_url);
  });
}

Result<core::Answer<api::business::VideoListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::VideoListRequest req{.BusinessID = ctx.str(kBusinessID),
                                      .Fields = ctx.list(kFields),
                                      .Cursor = ctx.integer(kCursor),
                                      .MaxCount = ctx.integer(kMaxCount)};
  // Filters is sent only when --video-ids has entries or --ad-post-only was set on the command
  // line. Because the check uses changed rather than the flag's value, an explicit
  // --ad-post-only=false still creates the filter. With neither flag given, Filters stays unset.
  if (!ctx.list(kVideoIDs).empty() || ctx.changed(kAdPostOnly))
    req.Filters = api::business::VideoListFilters{ctx.list(kVideoIDs), cli::givenBool(ctx, kAdPostOnly)};
  return api::business::ListVideos(s.client, req);
}

}  // namespace video_list

QZ_COMMAND(videoListCmd, {
    .use = "list",
    .short_help = "List posts of a Quazel account with insight metrics (GET /business/video/list/)",
    .long_help = video_list::kLong,
    .flags = video_list::kFlags,
    .run = cli::Answered<video_list::call, video_list::human>,
});

}  // namespace qz::cmd::business
