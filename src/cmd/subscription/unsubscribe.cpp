/*
 * Implements subscription unsubscribe. Build copies the app ID, secret and subscription ID into an
 * UnsubscribeRequest. The run wrapper sends it to api::subscription::Unsubscribe using the shared
 * kMaskedDry form. Human prints the ID taken from the response.
 */
#include "api/subscription/subscription.hpp"
#include "cmd/subscription/subscription.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::subscription {

namespace unsubscribe {

constexpr cli::Flag kSubscriptionID{.name = "subscription-id", .usage = "Subscription ID to cancel (required)", .required = true};
// No local dry-run form is needed, because the request's only secret is the top-level secret,
// which kMaskedDry already masks.
constexpr const cli::Flag* kFlags[] = {&kAppID, &kSecret, &kSubscriptionID, &kDryRun};

constexpr std::string_view kLong = R"(Cancel a webhook subscription.

Required:
  --app-id            Developer App ID
  --secret            Developer App Secret
  --subscription-id   The id returned by /subscription/subscribe/ or listed by /subscription/get/

Example:
  qzcli subscription unsubscribe --app-id=APP_ID --secret=APP_SECRET --subscription-id=SUBSCRIPTION_ID)";

api::subscription::UnsubscribeRequest build(const cli::Ctx& ctx, const cli::Session&) {
  // The session goes unused; all three fields come from required flags.
  return {.app_id = ctx.str(kAppID), .secret = ctx.str(kSecret), .subscription_id = ctx.str(kSubscriptionID)};
}

Status human(const api::subscription::UnsubscribeRequest&, const api::subscription::UnsubscribeResponse& r) {
  // Reads subscription_id.value, so this response field is accessed through a member, unlike the
  // plain r.subscription_id printed by subscribe.
  gofmt::outf("OK: unsubscribed subscription_id=%s\n", r.subscription_id.value);
  return {};
}

}  // namespace unsubscribe

QZ_COMMAND(unsubscribeCmd, {
    .use = "unsubscribe",
    .short_help = "Cancel a webhook subscription (POST /subscription/unsubscribe/)",
    .long_help = unsubscribe::kLong,
    .flags = unsubscribe::kFlags,
    .run = cli::Requested<unsubscribe::build, api::subscription::Unsubscribe, unsubscribe::human, kMaskedDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::subscription
