/*
 * Deletes one comment on an ad. build gathers the flags and the session's advertiser ID into a
 * DeleteRequest and checks it. cli::Requested joins build with api::comment::Delete, human and the
 * dry-run form.
 */
#include "api/comment/comment.hpp"
#include "cli/runtime.hpp"
#include "cmd/comment/comment.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::comment {

namespace delete_ {

constexpr cli::Flag kCommentID{.name = "comment-id", .usage = "Comment ID to delete (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAdID, &kQuazelItemID, &kCommentID, &kIdentityType, &kIdentityID, &kDryRun};

constexpr std::string_view kLong = R"(Delete a comment posted on a Quazel ad.

The caller must be linked to a QZ_USER or CUSTOMIZED_USER identity authorized for the ad.

Required (all):
  --advertiser-id    Global flag (also resolves from env/config)
  --ad-id            Ad ID
  --quazel-item-id   Quazel video ID
  --comment-id       Comment ID to delete
  --identity-type    CUSTOMIZED_USER / QZ_USER
  --identity-id      Identity ID

Use --dry-run to print the body and skip the API call.

Example:
  qzcli comment delete --ad-id=A --quazel-item-id=V --comment-id=C --identity-type=QZ_USER --identity-id=I)";

// Uses the Plain style, the same dry-run form as post and status-update, so --dry-run prints the
// body instead of calling the API.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

Result<api::comment::DeleteRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  // The advertiser ID comes from session settings rather than a local flag, matching the help
  // text's note that it resolves from env/config.
  api::comment::DeleteRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .ad_id = ctx.str(kAdID),
      .quazel_item_id = ctx.str(kQuazelItemID),
      .comment_id = ctx.str(kCommentID),
      .identity_type = ctx.str(kIdentityType),
      .identity_id = ctx.str(kIdentityID),
  };
  // If Validate fails, its error returns here and no request is produced.
  QZ_TRY(req.Validate());
  return req;
}

// human takes only the request, so the confirmation echoes the comment ID the user passed rather
// than anything from the response.
Status human(const api::comment::DeleteRequest& req) {
  gofmt::errf("ok: deleted comment %s\n", req.comment_id);
  return {};
}

}  // namespace delete_

QZ_COMMAND(deleteCmd, {
    .use = "delete",
    .short_help = "Delete a comment (POST /comment/delete/)",
    .long_help = delete_::kLong,
    .flags = delete_::kFlags,
    .run = cli::Requested<delete_::build, api::comment::Delete, delete_::human, delete_::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::comment
