/*
 * Registers the mention comment list command, which lists, a page at a time, the comments that
 * @-mention the account. Most of its flags are shared mention flags; only the sort field and max
 * count are defined here, and call passes those two to mentionListRequest, whose result goes to
 * ListMentionComments. human prints one truncated line per comment and leaves paging output to
 * output::PrintList with Plain cursoring.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace mention_comment_list {

// The sort value is passed through as text and not checked against the three listed choices.
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "VIDEO_LIKES / COMMENT_CREATE_TIME / COMMENT_LIKES (platform default COMMENT_CREATE_TIME)"};
// The limit of 100 is only documented; nothing in this file caps the value before it is sent.
constexpr cli::Flag kMaxCount{.name = "max-count", .kind = cli::FlagKind::Int, .usage = "Comments per page, at most 100 (platform default 10)"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken,  &kBusinessID, &kMentionFields,  &kSortField, &kMentionSortType,
                                       &kMentionNumberOfDays, &kMentionRegions, &kMentionCursor, &kMaxCount};

constexpr std::string_view kLong = R"(List the top 1000 comments (by comment likes) of the last 90 days that @-mention the
Business Account's handle on public posts. Comments by under-age authors are left out
(12 and under in the US and elsewhere, 17 and under in the EU).

Token: the Quazel user OAuth token (--qz-access-token) with the scopes biz.brand.insights
and comment.list, NOT the Marketing API token; --business-id is the open_id returned by
`qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id

Optional:
  --fields            Fields to return (platform default comment_id, comment_text)
  --sort-field        VIDEO_LIKES / COMMENT_CREATE_TIME / COMMENT_LIKES
                      (platform default COMMENT_CREATE_TIME)
  --sort-type         ASC / DESC (platform default DESC)
  --number-of-days    Lookback window, 1-90 days (platform default 90)
  --regions           Region codes
  --cursor            Cursor from the previous answer
  --max-count         Comments per page, at most 100 (platform default 10)

The list gives comment_create_time as an epoch time and commenter_display_name; human mode
prints the next cursor and has_more on stderr. Nothing pages automatically.

Example:
  qzcli business mention comment list --qz-access-token=act.xxx --business-id=OPEN_ID \
    --fields=comment_id,comment_type,commenter_display_name,comment_likes,comment_text --human)";

Status human(const api::business::MentionCommentListResponse& r) {
  return output::PrintList(
      r.comments, "no mention comments in the lookback window",
      output::Cursor(r.cursor, r.has_more, output::Cursoring::Plain), [](const api::business::MentionComment& c) {
        // by=%-20s pads display names to 20 characters and output::Truncate cuts comment text to
        // 60, so the likes and text columns stay aligned for names up to 20 characters.
        gofmt::outf("%s  type=%s  by=%-20s  likes=%s  %s\n", c.comment_id, c.comment_type, c.commenter_display_name,
                    optCount(c.comment_likes), output::Truncate(c.comment_text, 60));
      });
}

Result<core::Answer<api::business::MentionCommentListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The request is built and sent in one expression; this command adds no checks of its own.
  return api::business::ListMentionComments(s.client, mentionListRequest(ctx, kSortField, kMaxCount));
}

}  // namespace mention_comment_list

QZ_COMMAND(mentionCommentListCmd, {
    .use = "list",
    .short_help = "List top 1000 comment mentions on posts (GET /business/mention/comment/list/)",
    .long_help = mention_comment_list::kLong,
    .flags = mention_comment_list::kFlags,
    .run = cli::Answered<mention_comment_list::call, mention_comment_list::human>,
});

}  // namespace qz::cmd::business
