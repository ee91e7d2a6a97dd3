/*
 * Defines `message auto-message update`. build reads the business ID, message ID and type, and
 * fillAutoMessageContent adds the same content flags create uses. UpdateAutoMessage posts the
 * request, and human confirms with the returned ID. It runs with Access::Client, so kFlags has no
 * --qz-access-token. Whether a message under review may change is decided by the platform.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_auto_message_update {

// Required because an update targets one existing message; its ID comes from auto-message get.
constexpr cli::Flag kAutoMessageID{.name = "auto-message-id", .usage = "Automatic message ID (from auto-message get)", .required = true};
constexpr cli::Flag kAutoMessageType{.name = "auto-message-type", .usage = "WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT", .required = true};
// The content flags match create's list, so the fields of every type are accepted here. The
// platform rejects combinations that do not fit the type.
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kAutoMessageID, &kAutoMessageType, &kWelcomeContent, &kQuestion,
                                       &kAnswer,     &kPromptTitle,   &kChatContent,     &cli::kDryRun};

constexpr std::string_view kLong = R"(Update an automatic message of a Business Account with the content flags of its type
(the limits of `auto-message create` apply). A message under review (audit_status
REVIEWING) cannot be updated: check with `qzcli business message auto-message get` first.

Token: this command takes the Quazel user OAuth token through the ordinary token chain:
pass it with the global --token (or QUAZEL_ACCESS_TOKEN / the credentials file).
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --business-id         Business account open_id
  --auto-message-id     The message to update
  --auto-message-type   WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT

Optional:
  --welcome-content     Welcome message (max 250 characters)
  --question, --answer  Suggested question (max 80) and answer (max 200)
  --title, --chat-content
                        Chat prompt title (max 18) and content (max 150)
  --dry-run             Print the body and exit; do not call the API

Example:
  qzcli business message auto-message update --token=act.xxx --business-id=OPEN_ID \
    --auto-message-id=AM_ID --auto-message-type=SUGGESTED_QUESTION --question='Opening hours?' --answer='9 to 5')";

api::business::AutoMessageUpdateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  api::business::AutoMessageUpdateRequest req{.business_id = ctx.str(kBusinessID),
                                              .auto_message_id = ctx.str(kAutoMessageID),
                                              .auto_message_type = ctx.str(kAutoMessageType)};
  // Called after the identifying fields are set. The same helper fills an AutoMessageUpdateRequest
  // here and an AutoMessageCreateRequest in create.
  fillAutoMessageContent(ctx, req);
  return req;
}

Status human(const api::business::AutoMessageUpdateRequest& req, const api::business::AutoMessageUpdateResponse& r) {
  // The ID is read from the response's auto_message, while the type is echoed from the request.
  gofmt::outf("auto_message updated  id=%s  type=%s\n", r.auto_message.auto_message_id, req.auto_message_type);
  return {};
}

}  // namespace message_auto_message_update

QZ_COMMAND(messageAutoMessageUpdateCmd, {
    .use = "update",
    .short_help = "Update an automatic message (POST /business/message/auto_message/update/)",
    .long_help = message_auto_message_update::kLong,
    .flags = message_auto_message_update::kFlags,
    .run = cli::Requested<message_auto_message_update::build, api::business::UpdateAutoMessage,
                          message_auto_message_update::human, kEscapedDryRun>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::business
