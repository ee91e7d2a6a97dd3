/*
 * Defines the `webhook update` subcommand, which creates or updates the app's callback address for
 * one event type. build copies the flags, including the local required callback-url, into a
 * WebhookUpdateRequest. cli::Requested sends it through UpdateWebhook with the shared app-secret
 * dry-run handling, and human prints the configuration that the answer returns.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace webhook_update {

// Local to this command and required. The HTTPS wording in the usage text is not checked here.
constexpr cli::Flag kCallbackURL{.name = "callback-url", .usage = "HTTPS address that receives the events", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAppID, &kSecret, &kEventType, &kCallbackURL, &kItemList, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create or update the developer app's webhook configuration for one event type.

Authentication: the developer app's ID and secret (no token; no Access-Token header).

Required:
  --app-id         Developer app ID
  --secret         Developer app secret
  --event-type     VIDEO           post-publishing events (--item-list does not apply)
                   COMMENT         comment-update events; with --item-list only those posts,
                                   added to the posts configured before (never replacing
                                   them); without it, all posts of the authorizing accounts
                   DIRECT_MESSAGE  inbound conversation events of the messaging API
                   Which types an app may use depends on its permissions: the value is sent
                   as given for the platform to judge.
  --callback-url   Address that receives the events

Optional:
  --item-list      Post IDs for COMMENT (max 100)
  --dry-run        Print the body (secret masked) and exit; do not call the API

Example:
  qzcli business webhook update --app-id=APP_ID --secret=APP_SECRET --event-type=COMMENT \
    --callback-url=https://example.com/hooks/quazel --item-list=7300000000000000000)";

// Uses the answer's values. For COMMENT, item_list there can be longer than what was sent, because
// new posts are added to those configured earlier.
Status human(const api::business::WebhookUpdateRequest&, const api::business::WebhookUpdateResponse& r) {
  gofmt::outf("webhook configured  app_id=%s  event_type=%s  callback_url=%s\n", r.app_id, r.event_type,
              r.callback_url);
  if (!r.item_list.empty()) gofmt::outf("subscribed items: %v\n", r.item_list);
  return {};
}

api::business::WebhookUpdateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  // event_type is sent as given, and item_list is included even for VIDEO, where the help says it
  // does not apply. The session is unused.
  return {.app_id = ctx.str(kAppID),
          .secret = ctx.str(kSecret),
          .event_type = ctx.str(kEventType),
          .callback_url = ctx.str(kCallbackURL),
          .item_list = ctx.list(kItemList)};
}

}  // namespace webhook_update

QZ_COMMAND(webhookUpdateCmd, {
    .use = "update",
    .short_help = "Create or update a Quazel account Webhook configuration (POST /business/webhook/update/)",
    .long_help = webhook_update::kLong,
    .flags = webhook_update::kFlags,
    .run = cli::Requested<webhook_update::build, api::business::UpdateWebhook, webhook_update::human, kAppSecretDryRun>,
});

}  // namespace qz::cmd::business
