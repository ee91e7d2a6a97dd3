/*
 * Defines `mention video list`. call builds its request with the shared mentionListRequest helper
 * and sends it to ListMentionVideos. human prints one line per post followed by a cursor footer.
 * The helper receives this file's own kSortField and kMaxCount; the other flags in kFlags are
 * shared declarations. Paging is manual: the cursor is passed back through --cursor.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace mention_video_list {

constexpr cli::Flag kSortField{.name = "sort-field", .usage = "CREATE_TIME / LIKES / COMMENTS / SHARES"};
// Kept local because its usage text names this endpoint's limit of 100 per page. The hashtag video
// list declares its own max-count with a different default.
constexpr cli::Flag kMaxCount{.name = "max-count", .kind = cli::FlagKind::Int, .usage = "Posts per page, at most 100 (platform default 100)"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken,  &kBusinessID, &kMentionFields,  &kSortField, &kMentionSortType,
                                       &kMentionNumberOfDays, &kMentionRegions, &kMentionCursor, &kMaxCount};

constexpr std::string_view kLong = R"(List up to 1000 public posts of the last 90 days that mention the Business Account's
handle in their caption.

Token: the Quazel user OAuth token (--qz-access-token) with the scope biz.brand.insights,
NOT the Marketing API token; --business-id is the open_id returned by
`qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id

Optional:
  --fields            Fields to return (platform default item_id, caption)
  --sort-field        CREATE_TIME / LIKES / COMMENTS / SHARES
  --sort-type         ASC / DESC (platform default DESC)
  --number-of-days    Lookback window, 1-90 days (platform default 90)
  --regions           Region codes
  --cursor            Cursor from the previous answer
  --max-count         Posts per page, at most 100 (platform default 100)

Human mode prints the next cursor and has_more on stderr; pass the cursor back with
--cursor. Nothing pages automatically. The platform enforces the limits.

Example:
  qzcli business mention video list --qz-access-token=act.xxx --business-id=OPEN_ID \
    --fields=item_id,caption,likes,comments,shares,creator_handle_name --sort-field=LIKES --human)";

Status human(const api::business::MentionVideoListResponse& r) {
  return output::PrintList(
      r.videos, "no mentioned posts in the lookback window",
      output::Cursor(r.cursor, r.has_more, output::Cursoring::Plain), [](const api::business::MentionVideo& v) {
        // The creator handle is padded to 20 columns. likes, comments and shares go through
        // optCount and print as strings, and the caption is shortened by output::Truncate to 60.
        gofmt::outf("%s  %-20s  likes=%s  comments=%s  shares=%s  %s\n", v.item_id, v.creator_handle_name,
                    optCount(v.likes), optCount(v.comments), optCount(v.shares), output::Truncate(v.caption, 60));
      });
}

Result<core::Answer<api::business::MentionVideoListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Passing the flag objects rather than their values lets one helper serve lists whose sort and
  // page-size flags are declared per file.
  return api::business::ListMentionVideos(s.client, mentionListRequest(ctx, kSortField, kMaxCount));
}

}  // namespace mention_video_list

QZ_COMMAND(mentionVideoListCmd, {
    .use = "list",
    .short_help = "List up to 1000 mentioned posts (GET /business/mention/video/list/)",
    .long_help = mention_video_list::kLong,
    .flags = mention_video_list::kFlags,
    .run = cli::Answered<mention_video_list::call, mention_video_list::human>,
});

}  // namespace qz::cmd::business
