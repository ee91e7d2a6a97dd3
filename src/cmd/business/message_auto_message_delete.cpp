/*
 * Defines `message auto-message delete`. build copies the business ID, type and ID from the flags,
 * DeleteAutoMessage posts them, and human echoes what was sent. Unlike create and update, this
 * command lists --qz-access-token among its own flags, sets no Access::Client and uses
 * kPlainDryRun.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_auto_message_delete {

// The usage text offers only SUGGESTED_QUESTION and CHAT_PROMPT, since the welcome message is
// switched off through status update instead. The value is not checked here.
constexpr cli::Flag kAutoMessageType{.name = "auto-message-type", .usage = "SUGGESTED_QUESTION / CHAT_PROMPT", .required = true};
constexpr cli::Flag kAutoMessageID{.name = "auto-message-id", .usage = "Automatic message ID (from auto-message get)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kQzAccessToken, &kAutoMessageType, &kAutoMessageID,
                                       &cli::kDryRun};

constexpr std::string_view kLong = R"(Delete an automatic message of a Business Account. Only suggested questions and chat
prompts can be deleted; the welcome message is switched off with
`qzcli business message auto-message status update`.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token;
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --business-id         Business account open_id
  --qz-access-token     Quazel user OAuth access token
  --auto-message-type   SUGGESTED_QUESTION or CHAT_PROMPT
  --auto-message-id     The message to delete

Optional:
  --dry-run             Print the body and exit; do not call the API

Example:
  qzcli business message auto-message delete --qz-access-token=act.xxx --business-id=OPEN_ID \
    --auto-message-type=CHAT_PROMPT --auto-message-id=AM_ID)";

api::business::AutoMessageDeleteRequest build(const cli::Ctx& ctx, const cli::Session&) {
  // All three fields come from required flags, so the request has no optional parts.
  return {.business_id = ctx.str(kBusinessID),
          .auto_message_type = ctx.str(kAutoMessageType),
          .auto_message_id = ctx.str(kAutoMessageID)};
}

Status human(const api::business::AutoMessageDeleteRequest& req, const api::business::AutoMessageDeleteResponse&) {
  // The response is ignored. Both printed values are the request's own, so the line reads the same
  // whatever the response carries.
  gofmt::outf("deleted auto_message_id=%s type=%s\n", req.auto_message_id, req.auto_message_type);
  return {};
}

}  // namespace message_auto_message_delete

QZ_COMMAND(messageAutoMessageDeleteCmd, {
    .use = "delete",
    .short_help = "Delete an automatic message (POST /business/message/auto_message/delete/)",
    .long_help = message_auto_message_delete::kLong,
    .flags = message_auto_message_delete::kFlags,
    .run = cli::Requested<message_auto_message_delete::build, api::business::DeleteAutoMessage,
                          message_auto_message_delete::human, kPlainDryRun>,
});

}  // namespace qz::cmd::business
