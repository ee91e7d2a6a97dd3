/*
 * Defines `business message conversation list`, which fetches one page of a Business Account's
 * conversations. call reads the type, page size and cursor flags into a ConversationListRequest
 * for ListConversations. human hands the conversations to output::PrintList together with the
 * answer's cursor and has_more, so the next page can be requested by hand. Each run fetches a
 * single page; a caller who wants more loops by passing the cursor back.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_conversation_list {

using cli::FlagKind;

constexpr cli::Flag kConversationType{.name = "conversation-type", .usage = "STRANGER (pending requests) / SINGLE (accepted one-on-one)", .required = true};
constexpr cli::Flag kLimit{.name = "limit", .kind = FlagKind::Int, .usage = "Conversations per page, 1-100 (platform default 100)"};
// An explicit 0 is a value to send, which is not the same as leaving the flag out. call tells the
// two cases apart with CursorSet.
constexpr cli::Flag kCursor{.name = "cursor", .kind = FlagKind::Int64, .usage = "Cursor from the previous answer (sent whenever given, 0 included)"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kConversationType, &kLimit, &kCursor};

constexpr std::string_view kLong = R"(List the conversations of a Business Account: up to 100 conversations of the past
90 days.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token;
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token     Quazel user OAuth access token
  --business-id         Business account open_id
  --conversation-type   STRANGER (pending message requests) or SINGLE (accepted one-on-one
                        conversations)

Optional:
  --limit               Conversations per page, 1-100 (platform default 100)
  --cursor              The previous answer's cursor; sent whenever given, 0 included

Paging: pass the answer's cursor back with --cursor while has_more is true; human mode shows
them as next_cursor and has_more. Nothing pages automatically.

Example:
  qzcli business message conversation list --qz-access-token=act.xxx --business-id=OPEN_ID \
    --conversation-type=SINGLE --limit=50 --human)";

Status human(const api::business::ConversationListResponse& r) {
  // The cursor block is marked as a next-page cursor and goes to stdout with the list, and no hint
  // is attached. Each conversation prints as its id and update_time.
  return output::PrintList(
      r.conversations, output::kNoHint,
      output::Cursor(r.cursor, r.has_more, output::Cursoring::Next, output::Stream::Out),
      [](const auto& c) { gofmt::outf("%s  update_time=%d\n", c.conversation_id, c.update_time); });
}

Result<core::Answer<api::business::ConversationListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // ctx.changed reports whether --cursor was given at all. With --cursor=0 the request holds
  // Cursor 0 with CursorSet true, so the cursor is sent; an omitted flag leaves CursorSet false.
  api::business::ConversationListRequest req{.BusinessID = ctx.str(kBusinessID),
                                             .ConversationType = ctx.str(kConversationType),
                                             .Limit = ctx.integer(kLimit),
                                             .Cursor = ctx.integer(kCursor),
                                             .CursorSet = ctx.changed(kCursor)};
  return api::business::ListConversations(s.client, req);
}

}  // namespace message_conversation_list

QZ_COMMAND(messageConversationListCmd, {
    .use = "list",
    .short_help = "List conversations of a Business Account (GET /business/message/conversation/list/)",
    .long_help = message_conversation_list::kLong,
    .flags = message_conversation_list::kFlags,
    .run = cli::Answered<message_conversation_list::call, message_conversation_list::human>,
});

}  // namespace qz::cmd::business
