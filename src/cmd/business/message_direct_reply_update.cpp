/*
 * Defines `business message direct-reply update`, which turns Comment-to-Message on or off.
 * cli::Requested runs build to turn the flags into a DirectReplyUpdateRequest and sends it with
 * UpdateDirectReply, using kEscapedDryRun as its dry-run form. It then passes both the request and
 * the answer to human. The help says a successful answer is an empty object, so the confirmation
 * line is built from the request alone.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_direct_reply_update {

constexpr cli::Flag kDirectReplyType{.name = "direct-reply-type", .usage = "COMMENT_TO_MESSAGE", .required = true};
// Nothing here checks the value against ENABLE or DISABLE; the string goes into the request as
// given.
constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "ENABLE / DISABLE", .required = true};
// Unlike the get command, this one takes the token as its own flag and offers --dry-run.
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kDirectReplyType, &kOperationStatus, &kQzAccessToken,
                                       &cli::kDryRun};

constexpr std::string_view kLong = R"(Enable or disable Comment-to-Message for a Business Account (answering a comment with
a direct message). COMMENT_TO_MESSAGE is the only type so far. A successful update
answers with an empty object.

Token: the Quazel user OAuth token authorized by the account's owner (--qz-access-token),
NOT the Marketing API token. --business-id is the open_id returned by
`qzcli qz-user oauth2 token` (or the creator_id of `qzcli qz-user token-info`).

The platform alone decides eligibility: an account registered in Vietnam, Indonesia or
Thailand, an owner over 18, a registered business account or one that has run messaging
ads, and the messaging permissions for potential connections and others set to requests.

Required:
  --business-id         Business account open_id
  --direct-reply-type   COMMENT_TO_MESSAGE
  --operation-status    ENABLE or DISABLE
  --qz-access-token     Quazel user OAuth access token

Optional:
  --dry-run             Print the body and exit; do not call the API

Example:
  qzcli business message direct-reply update --qz-access-token=act.xxx --business-id=OPEN_ID \
    --direct-reply-type=COMMENT_TO_MESSAGE --operation-status=ENABLE)";

// The Session parameter is unused. Each field is a flag value copied as a string.
api::business::DirectReplyUpdateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.business_id = ctx.str(kBusinessID),
          .direct_reply_type = ctx.str(kDirectReplyType),
          .operation_status = ctx.str(kOperationStatus)};
}

// Echoes the request's own values. For example, type COMMENT_TO_MESSAGE, status ENABLE and account
// OPEN_ID print direct_reply.COMMENT_TO_MESSAGE updated to ENABLE for business_id=OPEN_ID,
// whatever the empty answer holds.
Status human(const api::business::DirectReplyUpdateRequest& req, const api::business::DirectReplyUpdateResponse&) {
  gofmt::outf("direct_reply.%s updated to %s for business_id=%s\n", req.direct_reply_type, req.operation_status,
              req.business_id);
  return {};
}

}  // namespace message_direct_reply_update

QZ_COMMAND(messageDirectReplyUpdateCmd, {
    .use = "update",
    .short_help = "Enable/disable Comment-to-Message (POST /business/message/direct_reply/update/)",
    .long_help = message_direct_reply_update::kLong,
    .flags = message_direct_reply_update::kFlags,
    .run = cli::Requested<message_direct_reply_update::build, api::business::UpdateDirectReply,
                          message_direct_reply_update::human, kEscapedDryRun>,
});

}  // namespace qz::cmd::business
