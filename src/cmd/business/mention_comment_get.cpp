/*
 * Registers the mention comment get command, which looks up one comment that @-mentioned the
 * account, using the IDs carried by a mentions webhook event. call fills a
 * MentionCommentGetRequest, including the shared --fields list, and sends it through
 * GetMentionComment; human prints the single comment. The shared flags and helpers arrive through
 * messaging.hpp.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace mention_comment_get {

constexpr cli::Flag kCommentID{.name = "comment-id", .usage = "Comment ID (content.comment_id of the mentions webhook event)", .required = true};
// The flag names differ from the webhook's: --item-id takes content.video_id.
constexpr cli::Flag kItemID{.name = "item-id", .usage = "Post ID (content.video_id of the mentions webhook event)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kCommentID, &kItemID, &kMentionFields};

constexpr std::string_view kLong = R"(Get the details of a comment that @-mentioned the Business Account, from a mentions
webhook event: call it within 48 hours of the event, with its content.comment_id and
content.video_id.

Unlike the list, the answer holds commenter_handle_name (not commenter_display_name) and
no caption, and gives comment_create_time as a "YYYY-MM-DD HH:MM:SS +0000 UTC" text.

Token: the Quazel user OAuth token (--qz-access-token) with the scopes biz.brand.insights
and comment.list, NOT the Marketing API token; --business-id is the open_id returned by
`qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --comment-id        Comment ID from the webhook event
  --item-id           Post ID from the webhook event

Optional:
  --fields            Fields to return (platform default comment_id, comment_text)

Example:
  qzcli business mention comment get --qz-access-token=act.xxx --business-id=OPEN_ID \
    --comment-id=7310000000000000000 --item-id=7300000000000000000 --human)";

Status human(const api::business::MentionCommentGetResponse& r) {
  // A response without a comment is reported on stderr and still returns an OK status.
  if (!r.comment) {
    io::errln("(no comment in response)");
    return {};
  }
  const auto& c = *r.comment;
  // Likes go through optCount to text and print with %s rather than %d.
  gofmt::outf("%s  type=%s  by=%s  likes=%s  at=%s\n", c.comment_id, c.comment_type, c.commenter_handle_name,
              optCount(c.comment_likes), c.comment_create_time);
  // Comment text is cut to 100 characters by output::Truncate, and the text and video lines appear
  // only when non-empty.
  if (!c.comment_text.empty()) gofmt::outf("  text: %s\n", output::Truncate(c.comment_text, 100));
  if (!c.video_link.empty()) gofmt::outf("  video: %s\n", c.video_link);
  return {};
}

Result<core::Answer<api::business::MentionCommentGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Fields comes from the shared kMentionFields list flag, the same one the mention list command
  // uses.
  api::business::MentionCommentGetRequest req{.BusinessID = ctx.str(kBusinessID),
                                              .CommentID = ctx.str(kCommentID),
                                              .ItemID = ctx.str(kItemID),
                                              .Fields = ctx.list(kMentionFields)};
  return api::business::GetMentionComment(s.client, req);
}

}  // namespace mention_comment_get

QZ_COMMAND(mentionCommentGetCmd, {
    .use = "get",
    .short_help = "Get a comment-mention's details from a webhook event (GET /business/mention/comment/get/)",
    .long_help = mention_comment_get::kLong,
    .flags = mention_comment_get::kFlags,
    .run = cli::Answered<mention_comment_get::call, mention_comment_get::human>,
});

}  // namespace qz::cmd::business
