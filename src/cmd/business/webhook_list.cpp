/*
 * Defines the `webhook list` subcommand, which reads the app's webhook configuration for one event
 * type. call passes the app ID, the secret and the event type to ListWebhook. human uses
 * callback_url to decide whether a configuration exists.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace webhook_list {

// There is no dry-run flag, unlike the delete and update webhook commands, because this command
// runs through cli::Answered rather than cli::Requested.
constexpr const cli::Flag* kFlags[] = {&kAppID, &kSecret, &kEventType};

constexpr std::string_view kLong = R"(Get the developer app's webhook configuration for one event type.

Authentication: the developer app's ID and secret, sent in the URL query as the endpoint
requires (no token; no Access-Token header). Error texts that show the request address
mask the secret.

Required:
  --app-id       Developer app ID
  --secret       Developer app secret
  --event-type   VIDEO / COMMENT / DIRECT_MESSAGE (sent as given)

The answer carries callback_url only when a configuration exists.

Example:
  qzcli business webhook list --app-id=APP_ID --secret=APP_SECRET --event-type=COMMENT --human)";

Status human(const api::business::WebhookListResponse& r) {
  // An empty callback_url is taken to mean there is no configuration. The app ID and event type
  // are still printed, to show what was queried.
  if (r.callback_url.empty()) {
    gofmt::outf("(no webhook configured)  app_id=%s  event_type=%s\n", r.app_id, r.event_type);
    return {};
  }
  gofmt::outf("app_id=%s  event_type=%s  callback_url=%s\n", r.app_id, r.event_type, r.callback_url);
  if (!r.item_list.empty()) gofmt::outf("subscribed items: %v\n", r.item_list);
  return {};
}

Result<core::Answer<api::business::WebhookListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::WebhookListRequest req{
      .AppID = ctx.str(kAppID), .Secret = ctx.str(kSecret), .EventType = ctx.str(kEventType)};
  return api::business::ListWebhook(s.client, req);
}

}  // namespace webhook_list

QZ_COMMAND(webhookListCmd, {
    .use = "list",
    .short_help = "Get Quazel account Webhook configurations (GET /business/webhook/list/)",
    .long_help = webhook_list::kLong,
    .flags = webhook_list::kFlags,
    .run = cli::Answered<webhook_list::call, webhook_list::human>,
});

}  // namespace qz::cmd::business
