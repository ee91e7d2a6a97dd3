/*
 * Defines the `publish status` subcommand, which polls a publishing task started by `video
 * publish`, identified by the share_id returned there. call copies the business ID and the local
 * publish-id flag into the request and calls GetPublishStatus. human prints the task state on a
 * single line.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace publish_status {

// A required flag local to this command. Its value is the share_id that video publish prints on
// standard output.
constexpr cli::Flag kPublishID{.name = "publish-id", .usage = "share_id from 'qzcli business video publish'", .required = true};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kPublishID};

constexpr std::string_view kLong = R"(Get the status of a post-publishing task started by `qzcli business video publish`.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token.
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --publish-id        share_id from the publish answer

Status values:
  PROCESSING_DOWNLOAD   the download from the URL is running
  PUBLISH_COMPLETE      published; post_ids may appear up to 3 minutes later
  FAILED                see reason
  SEND_TO_USER_INBOX    draft delivered, creator notified

Example:
  qzcli business publish status --qz-access-token=act.xxx --business-id=OPEN_ID --publish-id=SHARE_ID --human)";

Status human(const api::business::PublishStatusResponse& r) {
  // Builds one string so the optional parts can be appended before it is printed. For example,
  // status PUBLISH_COMPLETE with post IDs and an empty reason gives the status part followed by a
  // post_ids part, with no reason part.
  std::string line = gofmt::sprintf("status=%s", r.status);
  if (!r.post_ids.empty()) line += gofmt::sprintf("  post_ids=%v", r.post_ids);
  if (!r.reason.empty()) line += gofmt::sprintf("  reason=%s", r.reason);
  io::outln(line);
  return {};
}

Result<core::Answer<api::business::PublishStatusResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::PublishStatusRequest req{.BusinessID = ctx.str(kBusinessID), .PublishID = ctx.str(kPublishID)};
  return api::business::GetPublishStatus(s.client, req);
}

}  // namespace publish_status

QZ_COMMAND(publishStatusCmd, {
    .use = "status",
    .short_help = "Get the publishing status of a Quazel post (GET /business/publish/status/)",
    .long_help = publish_status::kLong,
    .flags = publish_status::kFlags,
    .run = cli::Answered<publish_status::call, publish_status::human>,
});

}  // namespace qz::cmd::business
