/*
 * Defines `business message content list`, which fetches the messages of one conversation. call
 * builds a MessageContentListRequest from the account and conversation flags and passes it to
 * ListMessages on the session's client. human prints one line per message, followed by a count
 * line. call does no encoding of the conversation ID, which is why the help asks users to write a
 * rejected "+" as "%2B" themselves.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_content_list {

constexpr cli::Flag kConversationID{.name = "conversation-id", .usage = "Conversation ID (from business message conversation list)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kConversationID};

constexpr std::string_view kLong = R"(List the messages of one conversation: up to the 20 most recent, with the
conversation's participants.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token;
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --conversation-id   Conversation ID

A conversation ID holding "+" that the platform rejects as invalid should be written with
"%2B" instead: flag values are sent literally (shell quoting is up to you).

Example:
  qzcli business message content list --qz-access-token=act.xxx --business-id=OPEN_ID --conversation-id=CONV_ID --human)";

Status human(const api::business::MessageContentListResponse& r) {
  // A message without a text part ends its line with an empty string. Image and other non-text
  // messages therefore still print their id, timestamp, type, sender and recipient.
  for (const auto& m : r.messages)
    gofmt::outf("%s  ts=%d  type=%s  %s -> %s  %s\n", m.message_id, m.timestamp, m.message_type, m.sender,
                m.recipient, m.text ? m.text->body : std::string());
  // The totals come from the vector sizes. For example, 20 messages and 2 participants print
  // (messages=20  participants=2).
  gofmt::outf("(messages=%d  participants=%d)\n", r.messages.size(), r.participants.size());
  return {};
}

Result<core::Answer<api::business::MessageContentListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::MessageContentListRequest req{.BusinessID = ctx.str(kBusinessID),
                                               .ConversationID = ctx.str(kConversationID)};
  return api::business::ListMessages(s.client, req);
}

}  // namespace message_content_list

QZ_COMMAND(messageContentListCmd, {
    .use = "list",
    .short_help = "List messages in a conversation (GET /business/message/content/list/)",
    .long_help = message_content_list::kLong,
    .flags = message_content_list::kFlags,
    .run = cli::Answered<message_content_list::call, message_content_list::human>,
});

}  // namespace qz::cmd::business
