#include "api/subscription/subscription.hpp"
#include "cli/dry_run_masked.hpp"
#include "cmd/subscription/subscription.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::subscription {

namespace unsubscribe {

constexpr cli::Flag kSubscriptionID{.name = "subscription-id", .usage = "Subscription ID to cancel (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAppID, &kSecret, &kSubscriptionID, &kDryRun};

constexpr std::string_view kLong = R"(Cancel a webhook subscription.

Required:
  --app-id            Developer App ID
  --secret            Developer App Secret
  --subscription-id   The id returned by /subscription/subscribe/ or listed by /subscription/get/

Example:
  qzcli subscription unsubscribe --app-id=APP_ID --secret=APP_SECRET --subscription-id=SUBSCRIPTION_ID)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const api::subscription::UnsubscribeRequest req{
      .app_id = ctx.str(kAppID), .secret = ctx.str(kSecret), .subscription_id = ctx.str(kSubscriptionID)};
  if (ctx.boolean(kDryRun)) return cli::dryRunMasked(cli::kDryRunPlain, req, kSecretKeys);
  QZ_TRY_ASSIGN(auto answer, api::subscription::Unsubscribe(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("OK: unsubscribed subscription_id=%s\n", answer.response.subscription_id.value);
  return {};
}

}  // namespace unsubscribe

QZ_COMMAND(unsubscribeCmd, {
    .use = "unsubscribe",
    .short_help = "Cancel a webhook subscription (POST /subscription/unsubscribe/)",
    .long_help = unsubscribe::kLong,
    .flags = unsubscribe::kFlags,
    .run = unsubscribe::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::subscription
