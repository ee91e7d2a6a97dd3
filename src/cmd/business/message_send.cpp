/*
 * Defines `business message send`, which posts a message object the user writes as JSON. run hands
 * all the work to cli::runBody. kRules supplies the required key list and turns advertiserIntoBody
 * off. The override list lets --business-id replace the body's business_id. SendMessage performs
 * the call, and human reports the result. Beyond that override, this file adds nothing to the
 * body.
 */
#include "cli/body_command.hpp"
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_send {

// A separate flag from the shared kBusinessID, so that its usage text can say it overrides the
// body's value.
constexpr cli::Flag kSendBusinessID{.name = "business-id", .usage = "Business account open_id (overrides body's business_id)"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &cli::kBody, &cli::kBodyFromFile, &kSendBusinessID,
                                       &cli::kDryRun};

constexpr std::string_view kLong = R"(Send a message to a conversation. The body is the platform's message object, passed
on as it is: besides business_id and message_type it holds the recipient and the part of
the chosen type.

Message types: TEXT (text.body), IMAGE (image.media_id from
`qzcli business message media upload`), SHARE_POST, TEMPLATE (template with buttons),
SENDER_ACTION (typing / read marks: nothing is delivered) and STICKER; a reply may point at
a referenced message, and direct and comment replies are supported.

A Business Account may send up to 10 messages within 48 hours of the user's last message;
each new message from the user opens the window again.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token;
business_id is the open_id returned by `qzcli qz-user oauth2 token`.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Required body keys: business_id, message_type.

Flag overrides (priority: flag > body; an empty flag keeps the body's value):
  --business-id   Business account open_id

  --dry-run       Print the checked body and exit; do not call the API

Example (a text message):
  qzcli business message send --qz-access-token=act.xxx --business-id=OPEN_ID --body='{
    "recipient_type": "CONVERSATION", "recipient": "CONV_ID",
    "message_type": "TEXT", "text": {"body": "Thanks for reaching out!"}}')";

// The required key list lives in the api layer as messageSendRequiredFields. advertiserIntoBody
// stays false for this command.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false, .required = api::business::messageSendRequiredFields};

Status human(const api::business::MessageSendSummary& r) {
  // An absent message or an empty message_id takes the else branch, which, as its text says,
  // usually means SENDER_ACTION. Either way the run returns success.
  if (r.message && !r.message->message_id.empty()) gofmt::outf("message_id=%s\n", r.message->message_id);
  else io::outln("(no message_id — likely SENDER_ACTION; nothing actually sent)");
  return {};
}

Status run(cli::Ctx& ctx) {
  // The flag's value goes in as a text override for business_id. Per the help, an empty flag
  // leaves the body's business_id in place, so supplying the id only in the body also works.
  return cli::runBody(ctx, kRules, {body::text("business_id", ctx.str(kSendBusinessID))}, api::business::SendMessage,
                      human);
}

}  // namespace message_send

QZ_COMMAND(messageSendCmd, {
    .use = "send",
    .short_help = "Send a message to a conversation (POST /business/message/send/)",
    .long_help = message_send::kLong,
    .flags = message_send::kFlags,
    .run = message_send::run,
});

}  // namespace qz::cmd::business
