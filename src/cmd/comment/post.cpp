/*
 * Posts a reply to a comment on an ad. build packs the eight values, with the advertiser ID taken
 * from session settings, into a PostCommentRequest and validates it. cli::Requested sends it with
 * PostComment and passes both the request and the response to human. The dry-run form is the
 * shared Plain one.
 */
#include "api/comment/comment.hpp"
#include "cli/runtime.hpp"
#include "cmd/comment/comment.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::comment {

namespace post {

// This is the parent comment; the response reports it back as reply_to_comment_id.
constexpr cli::Flag kCommentID{.name = "comment-id", .usage = "Comment ID being replied to (required)",
                               .required = true};
// A plain string flag. The REPLY-only rule is stated in the help text and is not enforced by the
// flag itself.
constexpr cli::Flag kCommentType{.name = "comment-type", .usage = "Currently only REPLY (required)", .required = true};
constexpr cli::Flag kText{.name = "text", .usage = "Reply text (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAdID, &kQuazelItemID, &kCommentID, &kCommentType,
                                       &kText, &kIdentityType, &kIdentityID, &kDryRun};

constexpr std::string_view kLong = R"(Reply to a first-level comment.

The caller must be linked to a QZ_USER or CUSTOMIZED_USER identity that has comment
management permission for the ad.

Required (all):
  --advertiser-id    Global flag (also resolves from env/config)
  --ad-id            Ad ID
  --quazel-item-id   Quazel video ID
  --comment-id       Comment ID being replied to
  --comment-type     Currently only REPLY is supported
  --text             Reply text
  --identity-type    CUSTOMIZED_USER / QZ_USER
  --identity-id      Identity ID

Use --dry-run to print the body and skip the API call.

Example:
  qzcli comment post --ad-id=A --quazel-item-id=V --comment-id=C --comment-type=REPLY \
    --text="Thanks!" --identity-type=QZ_USER --identity-id=I)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

Result<api::comment::PostCommentRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::comment::PostCommentRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .ad_id = ctx.str(kAdID),
      .quazel_item_id = ctx.str(kQuazelItemID),
      .comment_id = ctx.str(kCommentID),
      .comment_type = ctx.str(kCommentType),
      .text = ctx.str(kText),
      .identity_type = ctx.str(kIdentityType),
      .identity_id = ctx.str(kIdentityID),
  };
  // If the check fails, its error returns here and no request is produced.
  QZ_TRY(req.Validate());
  return req;
}

// The request is ignored; everything printed comes from the response. The first line confirms the
// new reply and its parent. The second gives the ID, text and create_time, for example R  Thanks!
// create_time=T.
Status human(const api::comment::PostCommentRequest&, const api::comment::PostCommentResponse& r) {
  gofmt::errf("reply created: %s (in reply to %s)\n", r.comment_id, r.reply_to_comment_id);
  gofmt::outf("%s  %s  create_time=%s\n", r.comment_id, r.text, r.create_time);
  return {};
}

}  // namespace post

QZ_COMMAND(postCmd, {
    .use = "post",
    .short_help = "Reply to a comment (POST /comment/post/)",
    .long_help = post::kLong,
    .flags = post::kFlags,
    .run = cli::Requested<post::build, api::comment::PostComment, post::human, post::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::comment
