/*
 * Approves or rejects a brand's request to link one of the creator's posts to a campaign. build
 * copies the creator ID, link request ID and action flags into the request. human prints them back
 * as a one-line OK after the call and ignores the response, since the platform answers with empty
 * data. cli::Requested ties build, the ConfirmCreatorLinkRequest call, human and the plain dry-run
 * form together.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace creator_link_request_confirm {

// The ID comes from creator-link-request-get, which lists each link_request_id.
constexpr cli::Flag kLinkRequestID{.name = "link-request-id",
                                   .usage = "Link request ID (from qzcli qzo creator-link-request-get)",
                                   .required = true};
// Passed as typed; nothing here upper-cases the action or checks it against APPROVE and REJECT.
constexpr cli::Flag kAction{.name = "action", .usage = "APPROVE / REJECT", .required = true};
constexpr const cli::Flag* kFlags[] = {&kCreatorID, &kLinkRequestID, &kAction, &kDryRun};

constexpr std::string_view kLong = R"(Approve or reject a brand's request to link one of the creator's posts to a
campaign.

Token: an access token the creator granted through the platform's user OAuth (`qzcli qz-user
oauth2 token`), not a Marketing API or Business Center token.

Required:
  --creator-id        The creator's open_id from the user OAuth token answer
  --link-request-id   The request's ID, from `qzcli qzo creator-link-request-get`
  --action            APPROVE or REJECT (passed as given)

The platform answers with an empty data object.

Example:
  qzcli qzo creator-link-request-confirm --creator-id=oid --link-request-id=123 --action=APPROVE)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

api::qzo::CreatorLinkRequestConfirmRequest build(const cli::Ctx& ctx, const cli::Session&) {
  // The session is not consulted; all three fields are flag strings as given.
  return {.creator_id = ctx.str(kCreatorID), .link_request_id = ctx.str(kLinkRequestID), .action = ctx.str(kAction)};
}

Status human(const api::qzo::CreatorLinkRequestConfirmRequest& req,
             const api::qzo::CreatorLinkRequestConfirmResponse&) {
  // Prints, for example, OK creator_id=oid link_request_id=123 action=APPROVE, through errf rather
  // than outf.
  gofmt::errf("OK creator_id=%s link_request_id=%s action=%s\n", req.creator_id, req.link_request_id, req.action);
  return {};
}

}  // namespace creator_link_request_confirm

QZ_COMMAND(creatorLinkRequestConfirmCmd, {
    .use = "creator-link-request-confirm",
    .short_help = "Approve or reject a QZO video linking request as a creator (POST /qzo/creator/link/request/confirm/)",
    .long_help = creator_link_request_confirm::kLong,
    .flags = creator_link_request_confirm::kFlags,
    .run = cli::Requested<creator_link_request_confirm::build, api::qzo::ConfirmCreatorLinkRequest, creator_link_request_confirm::human, creator_link_request_confirm::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
