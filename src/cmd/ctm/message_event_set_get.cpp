/*
 * Defines ctm message-event-set get, which lists an ad account's message event sets for one
 * messaging app account. call forwards the session's advertiser ID, the required app type and
 * account ID, and the optional name and ID filters to api::ctm::GetMessageEventSet. human prints
 * the matched set, if any, and then the full list.
 */
#include "api/ctm/ctm.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::ctm {

namespace message_event_set_get {

constexpr cli::Flag kMessagingAppType{.name = "messaging-app-type", .usage = "MESSENGER / WHATSAPP / ZALO (required)",
                                      .required = true};
// The expected account ID format depends on the app type, as the help text spells out; the value
// is passed on unchanged.
constexpr cli::Flag kMessagingAppAccountID{.name = "messaging-app-account-id",
                                           .usage = "Messaging app account ID (required)", .required = true};
constexpr cli::Flag kMessageEventName{.name = "message-event-name", .usage = "Exact-match name filter"};
// Read back with ctx.list, so several set IDs can be supplied in one run.
constexpr cli::Flag kMessageEventSetIDs{.name = "message-event-set-ids", .kind = cli::FlagKind::StringSlice,
                                        .usage = "Filter by event set IDs (max 10)"};
constexpr const cli::Flag* kFlags[] = {&kMessagingAppType, &kMessagingAppAccountID, &kMessageEventName,
                                       &kMessageEventSetIDs};

constexpr std::string_view kLong = R"(List the message event sets of the ad account that can be used to create Quazel
Instant Messaging Ads (CTM Ads).

Required:
  --advertiser-id              Global flag (also resolves from env/config)
  --messaging-app-type         MESSENGER / WHATSAPP / ZALO
  --messaging-app-account-id   The messaging app account:
                                 MESSENGER  the Facebook Page ID (digits only)
                                 WHATSAPP   region calling code + phone number digits, without
                                            any symbols (no +, blanks, brackets or hyphens)
                                 ZALO       the Zalo Official Account ID
Optional:
  --message-event-name         Exact match on the event set name
  --message-event-set-ids      Event set IDs, comma-separated (max 10)

The answer holds message_event_set_list (all event sets of the ad account) and
matched_event_set (the single set tied to the given account ID).

Example:
  qzcli ctm message-event-set get --messaging-app-type=WHATSAPP --messaging-app-account-id=6591234567)";

Result<core::Answer<api::ctm::MessageEventSetGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::ctm::GetMessageEventSet(s.client, {
                                                    .AdvertiserID = s.settings.AdvertiserID,
                                                    .MessagingAppType = ctx.str(kMessagingAppType),
                                                    .MessagingAppAccountID = ctx.str(kMessagingAppAccountID),
                                                    .MessageEventName = ctx.str(kMessageEventName),
                                                    .MessageEventSetIDs = ctx.list(kMessageEventSetIDs),
                                                });
}

Status human(const api::ctm::MessageEventSetGetResponse& r) {
  // The condition tests matched_event_set before it is dereferenced with ->. The matched: line
  // therefore appears only when the response carries a set tied to the account ID, and always
  // ahead of the list.
  if (const auto& m = r.matched_event_set)
    gofmt::outf("matched: %s  %s  %s\n", m->message_event_set_id, m->message_event_name, m->create_time);
  // An empty list still returns success after a note on stderr, even when a matched line was
  // already printed above.
  if (r.message_event_set_list.empty()) {
    io::errln("no message event sets in this ad account");
    return {};
  }
  // List lines use the same field order as the matched line (ID, name, creation time) without the
  // matched: prefix.
  for (const auto& e : r.message_event_set_list)
    gofmt::outf("%s  %s  %s\n", e.message_event_set_id, e.message_event_name, e.create_time);
  return {};
}

}  // namespace message_event_set_get

QZ_COMMAND(messageEventSetGetCmd, {
    .use = "get",
    .short_help = "List message event sets for ad creation (GET /ctm/message_event_set/get/)",
    .long_help = message_event_set_get::kLong,
    .flags = message_event_set_get::kFlags,
    .run = cli::Answered<message_event_set_get::call, message_event_set_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ctm
