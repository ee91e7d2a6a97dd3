/*
 * Defines `message auto-message get`. call builds the request from the flags and sends it to
 * GetAutoMessage. human prints a summary line, then each message with whichever content block it
 * carries. It runs with Access::Client, so the token comes from the global chain. human reads the
 * requested type from ctx, not from the response.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_auto_message_get {

constexpr cli::Flag kAutoMessageType{.name = "auto-message-type", .usage = "WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT", .required = true};
// Optional; when set, the answer is narrowed to this one message.
constexpr cli::Flag kAutoMessageID{.name = "auto-message-id", .usage = "Only this message"};
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kAutoMessageType, &kAutoMessageID};

constexpr std::string_view kLong = R"(Retrieve the automatic messages of one type of a Business Account, with the type's
on/off status and each message's audit status. An account has one welcome message, up to
3 suggested questions and up to 6 chat prompts.

Token: this command takes the Quazel user OAuth token through the ordinary token chain:
pass it with the global --token (or QUAZEL_ACCESS_TOKEN / the credentials file).
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --business-id         Business account open_id
  --auto-message-type   WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT

Optional:
  --auto-message-id     Narrow the answer to this one message

Example:
  qzcli business message auto-message get --token=act.xxx --business-id=OPEN_ID --auto-message-type=CHAT_PROMPT --human)";

Result<core::Answer<api::business::AutoMessageGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::AutoMessageGetRequest req{.BusinessID = ctx.str(kBusinessID),
                                           .AutoMessageType = ctx.str(kAutoMessageType),
                                           .AutoMessageID = ctx.str(kAutoMessageID)};
  return api::business::GetAutoMessage(s.client, req);
}

Status human(const cli::Ctx& ctx, const api::business::AutoMessageGetResponse& r) {
  // The status is the on/off state of the whole type, and count is the number of messages
  // returned.
  gofmt::outf("business_id=%s  type=%s  status=%s  count=%d\n", r.business_id, ctx.str(kAutoMessageType),
              r.operation_status, r.auto_messages.size());
  for (const auto& m : r.auto_messages) {
    gofmt::outf("  id=%s  type=%s  audit=%s\n", m.auto_message_id, m.auto_message_type, m.audit_status);
    // Each content member is tested before it is dereferenced, so a message prints only the block
    // for its own kind. A chat prompt, for example, shows no welcome or Q/A lines.
    if (m.welcome_message) gofmt::outf("    welcome: %s\n", m.welcome_message->content);
    if (m.suggested_question)
      gofmt::outf("    Q: %s\n    A: %s\n", m.suggested_question->question, m.suggested_question->answer);
    if (m.chat_prompt) gofmt::outf("    prompt: title=%q content=%q\n", m.chat_prompt->title, m.chat_prompt->content);
  }
  return {};
}

}  // namespace message_auto_message_get

QZ_COMMAND(messageAutoMessageGetCmd, {
    .use = "get",
    .short_help = "Retrieve automatic messages (GET /business/message/auto_message/get/)",
    .long_help = message_auto_message_get::kLong,
    .flags = message_auto_message_get::kFlags,
    .run = cli::Answered<message_auto_message_get::call, message_auto_message_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::business
