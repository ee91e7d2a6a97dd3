/*
 * Implements subscription get, which lists an app's webhook subscriptions. Call passes the app ID,
 * secret, optional entity filter and paging values to api::subscription::Get. Human prints one
 * line per subscription through output::PrintList. Credentials come from the shared required
 * --app-id and --secret flags, and the session supplies only its client.
 */
#include "api/subscription/subscription.hpp"
#include "cmd/subscription/subscription.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::subscription {

namespace get {

using cli::FlagKind;

// Local to get, where it is an optional filter; subscribe declares its own required flag with the
// same name.
constexpr cli::Flag kSubscribeEntity{.name = "subscribe-entity", .usage = "Filter by entity"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
// The 1-1000 range is documented only and is not checked in this file.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-1000 (default 10)"};
// No dry-run flag is listed: this is a read, and nothing from the request, including the secret,
// is ever printed.
constexpr const cli::Flag* kFlags[] = {&kAppID, &kSecret, &kSubscribeEntity, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List webhook subscriptions for an app.

Required:
  --app-id             Developer App ID
  --secret             Developer App Secret

Optional:
  --subscribe-entity   Filter by entity: REPORT_DATA_CHANGE, AD_ACCOUNT_SUSPENSION, LEAD,
                       AD_GROUP, AD, QCM_VIDEOS, CREATIVE_FATIGUE, API_SERVICE_STATUS
  --page               Page number (default 1)
  --page-size          Default 10, range 1-1000

Example:
  qzcli subscription get --app-id=APP_ID --secret=APP_SECRET --subscribe-entity=LEAD)";

Result<core::Answer<api::subscription::GetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::subscription::Get(s.client, {.AppID = ctx.str(kAppID),
                                           .Secret = ctx.str(kSecret),
                                           .SubscribeEntity = ctx.str(kSubscribeEntity),
                                           .Page = ctx.integer(kPage),
                                           .PageSize = ctx.integer(kPageSize)});
}

Status human(const api::subscription::GetResponse& resp) {
  // An empty list prints the given note instead of rows; the page info comes from the response.
  return output::PrintList(
      resp.subscriptions, "no subscriptions for this app", output::Page(resp.page_info), [&](const auto& sub) {
        gofmt::outf("%s  entity=%s  callback=%s\n", sub.subscription_id, sub.subscribe_entity, sub.callback_url);
      });
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "List subscriptions of a developer app (GET /subscription/get/)",
    .long_help = get::kLong,
    .flags = get::kFlags,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::subscription
