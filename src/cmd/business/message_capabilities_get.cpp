/*
 * Defines the `business message capabilities get` command, which asks the platform whether a
 * Business Account may do something in a conversation. call copies the four flag values into a
 * CapabilitiesGetRequest and hands it to GetCapabilities on the session's client. cli::Answered
 * binds call and human together as the command's run, and human writes the answer as text lines.
 * Flags are only read through ctx. Nothing here checks that --conversation-id and
 * --conversation-type come along with IMAGE_SEND; the help leaves that pairing to the platform.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_capabilities_get {

// A StringSlice flag, so ctx.list turns every value given into the request's CapabilityTypes list.
constexpr cli::Flag kCapabilityTypes{.name = "capability-types", .kind = cli::FlagKind::StringSlice,
                                     .usage = "Capabilities to check (IMAGE_SEND)", .required = true};
// Optional here because only IMAGE_SEND needs it, and the same holds for --conversation-type
// below.
constexpr cli::Flag kConversationID{.name = "conversation-id", .usage = "Conversation ID (the platform requires it for IMAGE_SEND)"};
constexpr cli::Flag kConversationType{.name = "conversation-type", .usage = "STRANGER / SINGLE (the platform requires it for IMAGE_SEND)"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kCapabilityTypes, &kConversationID,
                                       &kConversationType};

constexpr std::string_view kLong = R"(Check what a Business Account may do in a conversation.

IMAGE_SEND (may the account send an image) is the only capability type so far; when it is
asked for, the platform also requires --conversation-id and --conversation-type.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token;
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token     Quazel user OAuth access token
  --business-id         Business account open_id
  --capability-types    Capabilities to check (IMAGE_SEND)

Optional:
  --conversation-id     Conversation ID
  --conversation-type   STRANGER (pending requests) / SINGLE (accepted one-on-one)

Example:
  qzcli business message capabilities get --qz-access-token=act.xxx --business-id=OPEN_ID \
    --capability-types=IMAGE_SEND --conversation-id=CONV_ID --conversation-type=SINGLE --human)";

Status human(const api::business::CapabilitiesGetResponse& r) {
  // Prints one line per returned capability, its type and then its result. An answer with no
  // capability_infos prints nothing and still returns success.
  for (const auto& c : r.capability_infos) gofmt::outf("%s  %v\n", c.capability_type, c.capability_result);
  return {};
}

Result<core::Answer<api::business::CapabilitiesGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::CapabilitiesGetRequest req{.BusinessID = ctx.str(kBusinessID),
                                            .CapabilityTypes = ctx.list(kCapabilityTypes),
                                            .ConversationID = ctx.str(kConversationID),
                                            .ConversationType = ctx.str(kConversationType)};
  return api::business::GetCapabilities(s.client, req);
}

}  // namespace message_capabilities_get

QZ_COMMAND(messageCapabilitiesGetCmd, {
    .use = "get",
    .short_help = "Check capabilities of a Business Account in a conversation (GET /business/message/capabilities/get/)",
    .long_help = message_capabilities_get::kLong,
    .flags = message_capabilities_get::kFlags,
    .run = cli::Answered<message_capabilities_get::call, message_capabilities_get::human>,
});

}  // namespace qz::cmd::business
