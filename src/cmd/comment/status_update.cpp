/*
 * Hides or unhides comments in batch. build collects every --comment-id into a list, adds the
 * operation and the session's advertiser ID, and validates the UpdateStatusRequest. cli::Requested
 * sends it with UpdateStatus and uses the Plain dry-run form.
 */
#include "api/comment/comment.hpp"
#include "cli/runtime.hpp"
#include "cmd/comment/comment.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::comment {

namespace status_update {

// A repeatable StringSlice; ctx.list gathers each occurrence into the request's comment_ids.
constexpr cli::Flag kCommentIDs{.name = "comment-id", .kind = cli::FlagKind::StringSlice,
                                .usage = "Comment ID (repeat for multiple)", .required = true};
constexpr cli::Flag kOperation{.name = "operation", .usage = "HIDDEN / PUBLIC (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kCommentIDs, &kOperation, &kDryRun};

constexpr std::string_view kLong = R"(Change comment statuses between PUBLIC and HIDDEN in batch.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --comment-id      Comment ID. Repeat the flag for multiple IDs
  --operation       HIDDEN (hide) or PUBLIC (unhide)

Use --dry-run to print the body and skip the API call.

Example:
  qzcli comment status-update --comment-id=C1 --comment-id=C2 --operation=HIDDEN)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

Result<api::comment::UpdateStatusRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::comment::UpdateStatusRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .comment_ids = ctx.list(kCommentIDs),
      .operation = ctx.str(kOperation),
  };
  // If validation fails, its error returns here and no request is produced.
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::comment::UpdateStatusRequest& req) {
  // The count comes from the request, not the response. Two --comment-id flags with HIDDEN print
  // ok: updated 2 comment(s) -> HIDDEN.
  gofmt::errf("ok: updated %d comment(s) -> %s\n", req.comment_ids.size(), req.operation);
  return {};
}

}  // namespace status_update

QZ_COMMAND(statusUpdateCmd, {
    .use = "status-update",
    .short_help = "Update statuses of comments (POST /comment/status/update/)",
    .long_help = status_update::kLong,
    .flags = status_update::kFlags,
    .run = cli::Requested<status_update::build, api::comment::UpdateStatus, status_update::human, status_update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::comment
