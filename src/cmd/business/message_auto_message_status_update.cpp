/*
 * Defines `message auto-message status update`. build copies the business ID, the type and the
 * ENABLE/DISABLE value from the flags, UpdateAutoMessageStatus posts them, and human echoes the
 * type and status. The switch covers a whole type, so no message ID is taken. It runs with
 * Access::Client and kEscapedDryRun, like create and update.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_auto_message_status_update {

constexpr cli::Flag kAutoMessageType{.name = "auto-message-type", .usage = "WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT", .required = true};
// Passed through as given; the command does not check that the value is ENABLE or DISABLE.
constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "ENABLE / DISABLE", .required = true};
// There is no --qz-access-token here; the token reaches the call through the client access path.
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kAutoMessageType, &kOperationStatus, &cli::kDryRun};

constexpr std::string_view kLong = R"(Turn one type of automatic messages of a Business Account on or off. The switch acts
on the whole type: DISABLE on SUGGESTED_QUESTION or CHAT_PROMPT disables every item of that
type at once.

Token: this command takes the Quazel user OAuth token through the ordinary token chain:
pass it with the global --token (or QUAZEL_ACCESS_TOKEN / the credentials file).
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --business-id         Business account open_id
  --auto-message-type   WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT
  --operation-status    ENABLE or DISABLE

Optional:
  --dry-run             Print the body and exit; do not call the API

Example:
  qzcli business message auto-message status update --token=act.xxx --business-id=OPEN_ID \
    --auto-message-type=WELCOME_MESSAGE --operation-status=DISABLE)";

api::business::AutoMessageStatusUpdateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  // All three fields come from required flags, so the request never depends on optional input.
  return {.business_id = ctx.str(kBusinessID),
          .auto_message_type = ctx.str(kAutoMessageType),
          .operation_status = ctx.str(kOperationStatus)};
}

Status human(const api::business::AutoMessageStatusUpdateRequest& req,
             const api::business::AutoMessageStatusUpdateResponse&) {
  // Both printed values come from the request; the response is not read.
  gofmt::outf("auto_message status updated  type=%s  status=%s\n", req.auto_message_type, req.operation_status);
  return {};
}

}  // namespace message_auto_message_status_update

QZ_COMMAND(messageAutoMessageStatusUpdateCmd, {
    .use = "update",
    .short_help = "Turn on / off automatic messages (POST /business/message/auto_message/status/update/)",
    .long_help = message_auto_message_status_update::kLong,
    .flags = message_auto_message_status_update::kFlags,
    .run = cli::Requested<message_auto_message_status_update::build, api::business::UpdateAutoMessageStatus,
                          message_auto_message_status_update::human, kEscapedDryRun>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::business
