/*
 * Defines `business message direct-reply get`, which reads whether Comment-to-Message is on for a
 * Business Account. call packs the account and reply type into a DirectReplyGetRequest for
 * GetDirectReply. human prints the account, type and operation status on one line. Unlike the
 * other commands in these files, it declares no --qz-access-token and registers with
 * Access::Client; its help sends users to the global --token chain instead.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_direct_reply_get {

constexpr cli::Flag kDirectReplyType{.name = "direct-reply-type", .usage = "COMMENT_TO_MESSAGE", .required = true};
// The token is not listed among these two flags. The help names the global --token,
// QUAZEL_ACCESS_TOKEN or the credentials file as its source.
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kDirectReplyType};

constexpr std::string_view kLong = R"(Get the Comment-to-Message setting of a Business Account (whether the account may
answer a comment with a direct message). COMMENT_TO_MESSAGE is the only type so far.

Token: this command takes the Quazel user OAuth token, authorized by the account's owner,
through the ordinary token chain: pass it with the global --token (or QUAZEL_ACCESS_TOKEN /
the credentials file). --business-id is the open_id returned by
`qzcli qz-user oauth2 token` (or the creator_id of `qzcli qz-user token-info`).

The platform alone decides eligibility: an account registered in Vietnam, Indonesia or
Thailand, an owner over 18, a registered business account or one that has run messaging
ads, and the messaging permissions for potential connections and others set to requests.

Required:
  --business-id         Business account open_id
  --direct-reply-type   COMMENT_TO_MESSAGE

Example:
  qzcli business message direct-reply get --token=act.xxx --business-id=OPEN_ID --direct-reply-type=COMMENT_TO_MESSAGE --human)";

Status human(const api::business::DirectReplyGetResponse& r) {
  // operation_status is printed exactly as the platform returns it; nothing here maps it to on or
  // off.
  gofmt::outf("business_id=%s  direct_reply_type=%s  status=%s\n", r.business_id, r.direct_reply_type,
              r.operation_status);
  return {};
}

Result<core::Answer<api::business::DirectReplyGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::DirectReplyGetRequest req{.BusinessID = ctx.str(kBusinessID),
                                           .DirectReplyType = ctx.str(kDirectReplyType)};
  return api::business::GetDirectReply(s.client, req);
}

}  // namespace message_direct_reply_get

// This is the only registration in these files that sets .access, which matches the missing token
// flag above.
QZ_COMMAND(messageDirectReplyGetCmd, {
    .use = "get",
    .short_help = "Get the Comment-to-Message setting of a Business Account (GET /business/message/direct_reply/get/)",
    .long_help = message_direct_reply_get::kLong,
    .flags = message_direct_reply_get::kFlags,
    .run = cli::Answered<message_direct_reply_get::call, message_direct_reply_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::business
