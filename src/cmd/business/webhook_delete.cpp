/*
 * Defines the `webhook delete` subcommand, which removes the app's webhook configuration for one
 * event type, or, with an item list, only those posts' comment subscriptions. build copies the
 * flags into a WebhookDeleteRequest. cli::Requested sends it through DeleteWebhook with the shared
 * app-secret dry-run handling, and human prints what the answer reports.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace webhook_delete {

constexpr const cli::Flag* kFlags[] = {&kAppID, &kSecret, &kEventType, &kItemList, &cli::kDryRun};

constexpr std::string_view kLong = R"(Delete the developer app's webhook configuration for one event type. Deleting
COMMENT with --item-list unsubscribes only those posts.

Authentication: the developer app's ID and secret (no token; no Access-Token header).

Required:
  --app-id       Developer app ID
  --secret       Developer app secret
  --event-type   VIDEO / COMMENT / DIRECT_MESSAGE (sent as given)

Optional:
  --item-list    Post IDs to unsubscribe (COMMENT; max 100)
  --dry-run      Print the body (secret masked) and exit; do not call the API

Example:
  qzcli business webhook delete --app-id=APP_ID --secret=APP_SECRET --event-type=COMMENT --item-list=7300000000000000000)";

Status human(const api::business::WebhookDeleteRequest&, const api::business::WebhookDeleteResponse& r) {
  // Printed from the answer rather than the request, so the line shows what the platform
  // confirmed. A non-empty item_list shows the posts still subscribed after the removal.
  gofmt::outf("deleted webhook  app_id=%s  event_type=%s\n", r.app_id, r.event_type);
  if (!r.item_list.empty()) gofmt::outf("remaining items subscribed: %v\n", r.item_list);
  return {};
}

// The session is unused; every value comes from a flag.
api::business::WebhookDeleteRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.app_id = ctx.str(kAppID),
          .secret = ctx.str(kSecret),
          .event_type = ctx.str(kEventType),
          .item_list = ctx.list(kItemList)};
}

}  // namespace webhook_delete

QZ_COMMAND(webhookDeleteCmd, {
    .use = "delete",
    .short_help = "Delete a Webhook configuration (POST /business/webhook/delete/)",
    .long_help = webhook_delete::kLong,
    .flags = webhook_delete::kFlags,
    .run = cli::Requested<webhook_delete::build, api::business::DeleteWebhook, webhook_delete::human, kAppSecretDryRun>,
});

}  // namespace qz::cmd::business
