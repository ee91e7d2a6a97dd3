/*
 * Defines `message auto-message create`. build reads the business ID and message type, and
 * fillAutoMessageContent adds the content flags. CreateAutoMessage posts the request, and human
 * confirms with the new ID. The command uses Access::Client, so its token comes from the global
 * token chain and kFlags carries no --qz-access-token. Checks on type and content combinations are
 * left to the platform.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_auto_message_create {

// Required, since the type decides which content flags apply: welcome content, a question and
// answer, or a prompt title and chat content.
constexpr cli::Flag kAutoMessageType{.name = "auto-message-type", .usage = "WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kAutoMessageType, &kWelcomeContent, &kQuestion,
                                       &kAnswer,     &kPromptTitle,     &kChatContent,    &cli::kDryRun};

constexpr std::string_view kLong = R"(Create an automatic message of a Business Account: pick one type and pass its
content flags. The platform rejects wrong combinations and duplicates (not checked here):
  WELCOME_MESSAGE      --welcome-content (max 250 characters); one per account
  SUGGESTED_QUESTION   --question (max 80) and --answer (max 200); up to 3 per account
  CHAT_PROMPT          --title (max 18) and --chat-content (max 150); up to 6 per account

Token: this command takes the Quazel user OAuth token through the ordinary token chain:
pass it with the global --token (or QUAZEL_ACCESS_TOKEN / the credentials file).
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --business-id         Business account open_id
  --auto-message-type   WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT

Optional:
  --welcome-content     Welcome message
  --question, --answer  Suggested question and its answer
  --title, --chat-content
                        Chat prompt (a button above the message box) and its content
  --dry-run             Print the body and exit; do not call the API

Example:
  qzcli business message auto-message create --token=act.xxx --business-id=OPEN_ID \
    --auto-message-type=WELCOME_MESSAGE --welcome-content='Hi! How can we help?')";

api::business::AutoMessageCreateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  api::business::AutoMessageCreateRequest req{.business_id = ctx.str(kBusinessID),
                                              .auto_message_type = ctx.str(kAutoMessageType)};
  // Content filling is shared with auto-message update, so both commands read the same content
  // flags.
  fillAutoMessageContent(ctx, req);
  return req;
}

Status human(const api::business::AutoMessageCreateRequest& req, const api::business::AutoMessageCreateResponse& r) {
  // The ID is taken from the response's auto_message, while the type is echoed from the request.
  gofmt::outf("auto_message created  id=%s  type=%s\n", r.auto_message.auto_message_id, req.auto_message_type);
  return {};
}

}  // namespace message_auto_message_create

// Uses kEscapedDryRun, as do status update and update, the other client-access commands here that
// send a body.
QZ_COMMAND(messageAutoMessageCreateCmd, {
    .use = "create",
    .short_help = "Create an automatic message (POST /business/message/auto_message/create/)",
    .long_help = message_auto_message_create::kLong,
    .flags = message_auto_message_create::kFlags,
    .run = cli::Requested<message_auto_message_create::build, api::business::CreateAutoMessage,
                          message_auto_message_create::human, kEscapedDryRun>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::business
