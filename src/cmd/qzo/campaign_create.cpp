/*
 * Implements "qzo campaign create", which creates a campaign or, given --campaign-id, updates one
 * through the same endpoint. build maps the flags into a QcmCampaignCreateRequest. cli::Requested
 * sends it through CreateQcmCampaign and renders the result with human, and kDry handles
 * --dry-run. The advertiser-ID, handle-name and send-notification flags come from cmd/qzo/qzo.hpp
 * and are shared with the update command. Two fields use the givenInt and givenBool helpers so
 * that they are sent only when their flag was typed.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace campaign_create {

constexpr cli::Flag kCampaignType{.name = "campaign-type", .usage = "CAMPAIGN (default) / BRAND_LINK"};
constexpr cli::Flag kBrandProfileID{.name = "brand-profile-id", .usage = "Brand Profile ID"};
constexpr cli::Flag kBrandName{.name = "brand-name", .usage = "Brand name (max 60 characters)"};
constexpr cli::Flag kCampaignName{.name = "campaign-name", .usage = "Campaign name (max 120 characters)"};
constexpr cli::Flag kCampaignDescription{.name = "campaign-description", .usage = "Description (max 1000 characters)"};
constexpr cli::Flag kAnchorID{.name = "anchor-id", .usage = "Anchor ID (from qzcli qzo qcm-anchor get)"};
// Read with cli::givenInt, not ctx.integer, so an omitted flag is kept apart from an explicit 0.
constexpr cli::Flag kAuthDays{.name = "default-flarix-ads-requested-authorization-days", .kind = cli::FlagKind::Int,
                              .usage = "Days of Flarix Ads authorization to request, 0-365 (sent only when given)"};
constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Existing campaign to update"};
constexpr cli::Flag kBusinessAccountHandle{.name = "business-account-handle", .usage = "Business account handle"};
// This array mixes flags defined here with shared ones (kCampaignAdvertiserIDs,
// kCampaignHandleNames, kSendNotification, kAccountID, kDryRun) from cmd/qzo/qzo.hpp.
constexpr const cli::Flag* kFlags[] = {&kAccountID,        &kCampaignType,          &kBrandProfileID,
                                       &kBrandName,        &kCampaignName,          &kCampaignDescription,
                                       &kAnchorID,         &kCampaignAdvertiserIDs, &kAuthDays,
                                       &kCampaignHandleNames, &kSendNotification,   &kCampaignID,
                                       &kBusinessAccountHandle, &kDryRun};

constexpr std::string_view kLong = R"(Create a creator-marketplace campaign, which yields an invite link for creators,
or, with --campaign-id, update one (the platform then ignores most fields but the handles and
ad accounts).

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)

Campaign types:
  CAMPAIGN (platform default)  campaign-level invite link; needs --brand-profile-id or
                               --brand-name, --campaign-name and --handle-names
  BRAND_LINK                   brand-level invite link; needs --brand-profile-id

Optional:
  --brand-name             At most 60 characters
  --campaign-name          At most 120 characters
  --campaign-description   At most 1000 characters
  --anchor-id              Anchor to attach (`qzcli qzo qcm-anchor get`)
  --advertiser-ids         Ad accounts, at most 50
  --handle-names           Creator handles, at most 100
  --default-flarix-ads-requested-authorization-days   0-365; sent only when given
  --send-notification      Sent only when given (also =false)
  --business-account-handle, --campaign-id
  --dry-run                Print the request and exit

Example:
  qzcli qzo campaign create --qzo-qcm-account-id=123 --brand-profile-id=9 --campaign-name=Spring \
    --handle-names=alice,bob --default-flarix-ads-requested-authorization-days=30)";

// Same Plain dry-run form as the other qzo request commands.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

// String flags are copied as they are, while the authorization days and send_notification use the
// given-helpers. For example, --send-notification=false yields a given false that is sent, whereas
// leaving the flag out sends nothing, as the help text promises. No campaign-type rule is checked
// here; the help notes the platform's default of CAMPAIGN.
api::qzo::QcmCampaignCreateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {
      .qzo_qcm_account_id = ctx.str(kAccountID),
      .campaign_type = ctx.str(kCampaignType),
      .brand_profile_id = ctx.str(kBrandProfileID),
      .brand_name = ctx.str(kBrandName),
      .campaign_name = ctx.str(kCampaignName),
      .campaign_description = ctx.str(kCampaignDescription),
      .anchor_id = ctx.str(kAnchorID),
      .advertiser_ids = ctx.list(kCampaignAdvertiserIDs),
      .default_flarix_ads_requested_authorization_days = cli::givenInt(ctx, kAuthDays),
      .handle_names = ctx.list(kCampaignHandleNames),
      .send_notification = cli::givenBool(ctx, kSendNotification),
      .campaign_id = ctx.str(kCampaignID),
      .business_account_handle = ctx.str(kBusinessAccountHandle),
  };
}

// printCampaignResult is shared with the update command, so both print a campaign result in the
// same layout.
Status human(const api::qzo::QcmCampaignCreateRequest&, const api::qzo::QcmCampaignCreateResponse& r) {
  gofmt::errf("campaign created/updated: %s\n", r.campaign_id);
  printCampaignResult(r);
  return {};
}

}  // namespace campaign_create

// The "create" command also performs updates when --campaign-id is given.
QZ_COMMAND(qcmCampaignCreateCmd, {
    .use = "create",
    .short_help = "Create or update a QZO campaign (POST /qzo/qcm/campaign/create/)",
    .long_help = campaign_create::kLong,
    .flags = campaign_create::kFlags,
    .run = cli::Requested<campaign_create::build, api::qzo::CreateQcmCampaign, campaign_create::human, campaign_create::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
