/*
 * Defines `message auto-message sort`. build collects the business ID, the type and the ordered
 * list of chat prompt IDs, and SortAutoMessage posts them. human reports how many IDs were sent.
 * Like delete, it takes --qz-access-token among its own flags and uses kPlainDryRun.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_auto_message_sort {

constexpr cli::Flag kAutoMessageType{.name = "auto-message-type", .usage = "CHAT_PROMPT", .required = true};
// A string slice, so the order given on the command line becomes the new order:
// --auto-message-ids=ID_3,ID_1,ID_2 puts ID_3 on the leftmost button.
constexpr cli::Flag kAutoMessageIDs{.name = "auto-message-ids", .kind = cli::FlagKind::StringSlice,
                                    .usage = "Chat prompt IDs in the new order (the first is the leftmost button)",
                                    .required = true};
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kQzAccessToken, &kAutoMessageType, &kAutoMessageIDs,
                                       &cli::kDryRun};

constexpr std::string_view kLong = R"(Reorder the chat prompts of a Business Account: the first ID becomes the leftmost
prompt button above the message box.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token;
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --business-id         Business account open_id
  --qz-access-token     Quazel user OAuth access token
  --auto-message-type   CHAT_PROMPT
  --auto-message-ids    The prompts' IDs in the new order (repeat the flag or separate by commas)

Optional:
  --dry-run             Print the body and exit; do not call the API

Example:
  qzcli business message auto-message sort --qz-access-token=act.xxx --business-id=OPEN_ID \
    --auto-message-type=CHAT_PROMPT --auto-message-ids=ID_3,ID_1,ID_2)";

api::business::AutoMessageSortRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.business_id = ctx.str(kBusinessID),
          .auto_message_type = ctx.str(kAutoMessageType),
          .auto_message_ids = ctx.list(kAutoMessageIDs)};
}

Status human(const api::business::AutoMessageSortRequest& req, const api::business::AutoMessageSortResponse&) {
  // The count is taken from the request, not the response: three IDs print "sorted 3 chat
  // prompts".
  gofmt::outf("sorted %d chat prompts (type=%s)\n", req.auto_message_ids.size(), req.auto_message_type);
  return {};
}

}  // namespace message_auto_message_sort

QZ_COMMAND(messageAutoMessageSortCmd, {
    .use = "sort",
    .short_help = "Sort chat prompts (POST /business/message/auto_message/sort/)",
    .long_help = message_auto_message_sort::kLong,
    .flags = message_auto_message_sort::kFlags,
    .run = cli::Requested<message_auto_message_sort::build, api::business::SortAutoMessage,
                          message_auto_message_sort::human, kPlainDryRun>,
});

}  // namespace qz::cmd::business
