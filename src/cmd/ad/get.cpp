/*
 * Defines `ad get`, which lists ads with filters, field selection and paging. call gathers sixteen
 * filter flags into an AdGetFilter, then moves it into an AdGetRequest. That request also carries
 * the session advertiser ID, the field lists and the page numbers, and is sent through
 * api::ad::GetAd. human passes the response list and its page info to output::PrintList, with a
 * lambda that formats one line per ad. cli::Answered joins call and human into the command's run.
 */
#include "api/ad/ad.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::ad {

namespace get {

using cli::FlagKind;

// --fields and --exclude-field-types-in-response are top-level request members, not part of the
// filter.
constexpr cli::Flag kFields{.name = "fields", .kind = FlagKind::StringSlice, .usage = "Fields to include in list[] (comma-separated)"};
constexpr cli::Flag kExcludeFieldTypes{.name = "exclude-field-types-in-response", .kind = FlagKind::StringSlice, .usage = "e.g. NULL_FIELD"};
// The flags from here through kModifiedAfter all land in AdGetFilter. The help says that filter is
// sent as the JSON 'filtering' query parameter.
constexpr cli::Flag kCampaignIDs{.name = "campaign-ids", .kind = FlagKind::StringSlice, .usage = "Filter by campaign IDs"};
constexpr cli::Flag kAdgroupIDs{.name = "adgroup-ids", .kind = FlagKind::StringSlice, .usage = "Filter by adgroup IDs"};
constexpr cli::Flag kAdIDs{.name = "ad-ids", .kind = FlagKind::StringSlice, .usage = "Filter by ad IDs"};
constexpr cli::Flag kAdIDsV2{.name = "ad-ids-v2", .kind = FlagKind::StringSlice, .usage = "Filter by v2 ad IDs (Manual / Upgraded Auvana)"};
// No default is set here. The help says the platform assumes QZ_ADS_PLATFORM when this is omitted.
constexpr cli::Flag kCampaignSystemOrigins{.name = "campaign-system-origins", .kind = FlagKind::StringSlice, .usage = "PROMOTE / QZ_ADS_PLATFORM"};
constexpr cli::Flag kBuyingTypes{.name = "buying-types", .kind = FlagKind::StringSlice, .usage = "AUCTION / RESERVATION_RF / RESERVATION_BRIVO"};
// Per the help, deleted ads are left out unless the primary status is STATUS_DELETE.
constexpr cli::Flag kPrimaryStatus{.name = "primary-status", .usage = "Primary status (e.g. STATUS_DELETE for deleted ads)"};
constexpr cli::Flag kSecondaryStatus{.name = "secondary-status", .usage = "Ad secondary status"};
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "Advertising Objective"};
constexpr cli::Flag kOptimizationGoal{.name = "optimization-goal", .usage = "Optimization goal"};
constexpr cli::Flag kCreativeMaterialMode{.name = "creative-material-mode", .usage = "CUSTOM / DYNAMIC / SMART_CREATIVE"};
constexpr cli::Flag kDestination{.name = "destination", .usage = "Destination page type"};
constexpr cli::Flag kCampaignAutomationType{.name = "campaign-automation-type", .usage = "MANUAL / AUVANA / UPGRADED_AUVANA"};
// The three time flags are plain strings. Their UTC format is documented in the usage but never
// parsed or checked before sending.
constexpr cli::Flag kCreationFilterStart{.name = "creation-filter-start-time", .usage = "YYYY-MM-DD HH:MM:SS UTC"};
constexpr cli::Flag kCreationFilterEnd{.name = "creation-filter-end-time", .usage = "YYYY-MM-DD HH:MM:SS UTC"};
constexpr cli::Flag kModifiedAfter{.name = "modified-after", .usage = "YYYY-MM-DD HH:MM:SS UTC"};
// Both Int flags are read with ctx.integer, and call applies no default. The help names the
// platform defaults: page 1 and page size 10.
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-1000 (default 10)"};

// Lists all 20 flags defined above for QZ_COMMAND.
constexpr const cli::Flag* kFlags[] = {
    &kFields, &kExcludeFieldTypes, &kCampaignIDs, &kAdgroupIDs, &kAdIDs, &kAdIDsV2, &kCampaignSystemOrigins,
    &kBuyingTypes, &kPrimaryStatus, &kSecondaryStatus, &kObjectiveType, &kOptimizationGoal,
    &kCreativeMaterialMode, &kDestination, &kCampaignAutomationType, &kCreationFilterStart,
    &kCreationFilterEnd, &kModifiedAfter, &kPage, &kPageSize,
};

constexpr std::string_view kLong = R"(Retrieve regular ads and Smart Creative ads metadata.
For ACO creative materials, use 'qzcli ad aco get'.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)

Optional filtering (all encoded into JSON 'filtering' query param):
  --campaign-ids               Campaign IDs. Max 100.
  --adgroup-ids                Ad group IDs. Max 100.
  --ad-ids                     Ad IDs. Max 100.
  --ad-ids-v2                  v2 ad IDs (Manual / Upgraded Auvana). Max 100.
  --campaign-system-origins    PROMOTE / QZ_ADS_PLATFORM. Default ["QZ_ADS_PLATFORM"].
  --buying-types               AUCTION / RESERVATION_RF / RESERVATION_BRIVO
  --primary-status             STATUS_DELETE to retrieve deleted ads
  --secondary-status           Ad secondary status, e.g. AD_STATUS_DELETE
  --objective-type             e.g. WEB_CONVERSIONS, APP_PROMOTION, TRAFFIC
  --optimization-goal          Optimization goal
  --creative-material-mode     CUSTOM / DYNAMIC / SMART_CREATIVE
  --destination                APP / QUAZEL_INSTANT_PAGE / WEBSITE / SOCIAL_MEDIA_APP / PHONE_CALL
  --campaign-automation-type   MANUAL / AUVANA / UPGRADED_AUVANA
  --creation-filter-start-time YYYY-MM-DD HH:MM:SS (UTC)
  --creation-filter-end-time   YYYY-MM-DD HH:MM:SS (UTC)
  --modified-after             YYYY-MM-DD HH:MM:SS (UTC)

Output:
  --fields                            Fields to include in list[]
  --exclude-field-types-in-response   Currently only NULL_FIELD is supported
  --page                              Page number, default 1
  --page-size                         Page size 1-1000, default 10

Note: deleted ads are NOT returned by default.

Example:
  qzcli ad get --advertiser-id=123 --campaign-ids=456 --page-size=50)";

// The filter is built first and then std::move'd into the request, so its six lists and ten
// strings are not copied.
Result<core::Answer<api::ad::AdGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::ad::AdGetFilter filter{
      .campaign_ids = ctx.list(kCampaignIDs),
      .adgroup_ids = ctx.list(kAdgroupIDs),
      .ad_ids = ctx.list(kAdIDs),
      .ad_ids_v2 = ctx.list(kAdIDsV2),
      .campaign_system_origins = ctx.list(kCampaignSystemOrigins),
      .buying_types = ctx.list(kBuyingTypes),
      .primary_status = ctx.str(kPrimaryStatus),
      .secondary_status = ctx.str(kSecondaryStatus),
      .objective_type = ctx.str(kObjectiveType),
      .optimization_goal = ctx.str(kOptimizationGoal),
      .creative_material_mode = ctx.str(kCreativeMaterialMode),
      .destination = ctx.str(kDestination),
      .campaign_automation_type = ctx.str(kCampaignAutomationType),
      .creation_filter_start_time = ctx.str(kCreationFilterStart),
      .creation_filter_end_time = ctx.str(kCreationFilterEnd),
      .modified_after = ctx.str(kModifiedAfter),
  };
  api::ad::AdGetRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .Fields = ctx.list(kFields),
      .ExcludeFieldTypesInResponse = ctx.list(kExcludeFieldTypes),
      .Filtering = std::move(filter),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // Returns GetAd's Result as is, so call adds no error handling of its own.
  return api::ad::GetAd(s.client, req);
}

// PrintList receives the empty-list message and the paging info. The lambda only has to format a
// single ad.
Status human(const api::ad::AdGetResponse& resp) {
  return output::PrintList(resp.list, "no ads found", output::Page(resp.page_info), [&](const auto& ad) {
    // Truncate(ad_name, 30) keeps the name within the 30-wide left-justified column set by %-30s,
    // so long names do not shift the later fields. The status field shows operation_status and
    // secondary_status joined by a slash.
    gofmt::outf("%s  %-30s  campaign=%s  adgroup=%s  status=%s/%s  type=%s\n", ad.ad_id,
                output::Truncate(ad.ad_name, 30), ad.campaign_id, ad.adgroup_id, ad.operation_status,
                ad.secondary_status, ad.campaign_automation_type);
  });
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "Get ads (GET /ad/get/)",
    .long_help = get::kLong,
    .flags = get::kFlags,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ad
