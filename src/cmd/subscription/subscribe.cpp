/*
 * Implements subscription subscribe. Many optional detail flags, each relevant to certain
 * entities, feed a SubscriptionDetail nested inside the SubscribeRequest. That request also
 * carries the app credentials, the entity and the callback URL. The run wrapper sends it to
 * api::subscription::Subscribe, and human prints the new subscription ID. Dry runs use a local
 * form that masks both the app secret and the nested access token, unlike the shared kMaskedDry,
 * which masks only the secret. Build fills every detail field from its flag whether empty or not,
 * leaving per-entity requirements to the platform.
 */
#include "api/subscription/subscription.hpp"
#include "cmd/subscription/subscription.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::subscription {

namespace subscribe {

using cli::FlagKind;

constexpr cli::Flag kSubscribeEntity{.name = "subscribe-entity", .usage = "Entity to subscribe to (required)", .required = true};
constexpr cli::Flag kCallbackURL{.name = "callback-url", .usage = "Webhook callback URL (required)", .required = true};
// The variable name differs from the flag name; every detail flag carries a detail- prefix, which
// keeps it apart from top-level flags such as --secret.
constexpr cli::Flag kAccessToken{.name = "detail-access-token", .usage = "OAuth access token for the subscribed resource"};
// StringSlice flag, which kLong documents as repeatable.
constexpr cli::Flag kProductFilters{.name = "detail-product-filters", .kind = FlagKind::StringSlice,
                                    .usage = "API products (for API_SERVICE_STATUS)"};
constexpr cli::Flag kLeadSource{.name = "detail-lead-source", .usage = "Lead source (for LEAD)"};
constexpr cli::Flag kBcID{.name = "detail-bc-id", .usage = "Business Center ID (for AD_ACCOUNT_SUSPENSION)"};
// Another StringSlice; kLong's cap of 100 IDs is not checked here.
constexpr cli::Flag kAdvertiserIDs{.name = "detail-advertiser-ids", .kind = FlagKind::StringSlice,
                                   .usage = "Advertiser IDs list (for REPORT_DATA_CHANGE / AD_ACCOUNT_SUSPENSION)"};
constexpr cli::Flag kNotifyFrequency{.name = "detail-notify-frequency", .usage = "Notification frequency (for REPORT_DATA_CHANGE)"};
constexpr cli::Flag kAdvertiserID{.name = "detail-advertiser-id",
                                  .usage = "Advertiser ID (for AD_GROUP / AD / LEAD / CREATIVE_FATIGUE)"};
constexpr cli::Flag kLibraryID{.name = "detail-library-id", .usage = "Form library ID (for LEAD)"};
constexpr cli::Flag kPageID{.name = "detail-page-id", .usage = "Instant Form page ID (for LEAD INSTANT_FORM)"};
constexpr cli::Flag kAdgroupID{.name = "detail-adgroup-id", .usage = "Adgroup ID (for AD_GROUP / CREATIVE_FATIGUE)"};
constexpr cli::Flag kAdID{.name = "detail-ad-id", .usage = "Ad ID (for AD / CREATIVE_FATIGUE)"};
// kQcmAccountID maps to --detail-qzo-qcm-account-id here and to qzo_qcm_account_id in build.
constexpr cli::Flag kQcmAccountID{.name = "detail-qzo-qcm-account-id", .usage = "QZO QCM account ID (for QCM_VIDEOS)"};
// Every flag declared above appears here alongside the shared kAppID, kSecret and kDryRun, 17
// entries in all.
constexpr const cli::Flag* kFlags[] = {
    &kAppID,          &kSecret,       &kSubscribeEntity, &kCallbackURL, &kAccessToken, &kProductFilters,
    &kLeadSource,     &kBcID,         &kAdvertiserIDs,   &kNotifyFrequency, &kAdvertiserID, &kLibraryID,
    &kPageID,         &kAdgroupID,    &kAdID,            &kQcmAccountID, &kDryRun,
};

constexpr std::string_view kLong = R"(Create a webhook subscription for an app.

The developer app credentials (--app-id, --secret) say which app's webhook the subscription
belongs to. When the chosen entity needs a per-resource OAuth access token, pass it with
--detail-access-token.

Required:
  --app-id             Developer App ID
  --secret             Developer App Secret
  --subscribe-entity   REPORT_DATA_CHANGE | AD_ACCOUNT_SUSPENSION | LEAD | AD_GROUP | AD |
                       QCM_VIDEOS | CREATIVE_FATIGUE | API_SERVICE_STATUS
  --callback-url       Your endpoint that receives the webhook events

Conditional (see the platform's documentation for which entity needs which):
  --detail-access-token         An advertiser-scoped OAuth access token
  --detail-product-filters      API_SERVICE_STATUS (repeatable)
  --detail-lead-source          LEAD: INSTANT_FORM | DIRECT_MESSAGE
  --detail-bc-id                AD_ACCOUNT_SUSPENSION
  --detail-advertiser-ids       REPORT_DATA_CHANGE, AD_ACCOUNT_SUSPENSION (repeatable, max 100)
  --detail-notify-frequency     REPORT_DATA_CHANGE: 5_MINUTE | 15_MINUTE | 30_MINUTE | 60_MINUTE
  --detail-advertiser-id        AD_GROUP, AD, LEAD, CREATIVE_FATIGUE
  --detail-library-id           LEAD
  --detail-page-id              LEAD with INSTANT_FORM only
  --detail-adgroup-id           AD_GROUP, CREATIVE_FATIGUE
  --detail-ad-id                AD, CREATIVE_FATIGUE
  --detail-qzo-qcm-account-id   QCM_VIDEOS

  --dry-run                     Print the body (secrets masked) and exit without calling Quazel

Example:
  qzcli subscription subscribe --app-id=APP_ID --secret=APP_SECRET --subscribe-entity=LEAD \
    --callback-url=https://example.com/webhook --detail-advertiser-id=ADVERTISER_ID \
    --detail-access-token=ADVERTISER_SCOPED_TOKEN)";

// The app secret and the detail's access token are printed masked in dry runs.
constexpr std::string_view kSubscribeSecretKeys[] = {"secret", "subscription_detail.access_token"};
// The secret keys mirror the request's nesting, so "subscription_detail.access_token" reaches the
// token inside the detail; a new secret field must be added to kSubscribeSecretKeys to be masked.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain, .secrets = kSubscribeSecretKeys};

// The session is unused because every value, including the credentials, comes from flags rather
// than settings.
api::subscription::SubscribeRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {
      .app_id = ctx.str(kAppID),
      .secret = ctx.str(kSecret),
      .subscribe_entity = ctx.str(kSubscribeEntity),
      .callback_url = ctx.str(kCallbackURL),
      .subscription_detail =
          api::subscription::SubscriptionDetail{
              .access_token = ctx.str(kAccessToken),
              .product_filters = ctx.list(kProductFilters),
              .lead_source = ctx.str(kLeadSource),
              .bc_id = ctx.str(kBcID),
              .advertiser_ids = ctx.list(kAdvertiserIDs),
              .notify_frequency = ctx.str(kNotifyFrequency),
              .advertiser_id = ctx.str(kAdvertiserID),
              .library_id = ctx.str(kLibraryID),
              .page_id = ctx.str(kPageID),
              .adgroup_id = ctx.str(kAdgroupID),
              .ad_id = ctx.str(kAdID),
              .qzo_qcm_account_id = ctx.str(kQcmAccountID),
          },
  };
}

// Prints only the response's ID and ignores the request, so the secret is never echoed.
Status human(const api::subscription::SubscribeRequest&, const api::subscription::SubscribeResponse& r) {
  gofmt::outf("subscription_id=%s\n", r.subscription_id);
  return {};
}

}  // namespace subscribe

QZ_COMMAND(subscribeCmd, {
    .use = "subscribe",
    .short_help = "Create a webhook subscription (POST /subscription/subscribe/)",
    .long_help = subscribe::kLong,
    .flags = subscribe::kFlags,
    .run = cli::Requested<subscribe::build, api::subscription::Subscribe, subscribe::human, subscribe::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::subscription
