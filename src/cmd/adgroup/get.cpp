/*
 * Defines `adgroup get`, which lists ad groups with filters and paging. call fills an
 * AdgroupGetFilter from sixteen flags, and sets split_test_enabled separately only when that flag
 * was given. It then moves the filter into an AdgroupGetRequest with the advertiser ID, field
 * lists and page numbers, and sends it through api::adgroup::GetAdgroups. human feeds the list and
 * page info to output::PrintList, with a lambda that prints one line per ad group. cli::Answered
 * joins call and human.
 */
#include "api/adgroup/adgroup.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::adgroup {

namespace get {

using cli::FlagKind;

// --fields and --exclude-field-types-in-response go to the top level of the request, not into the
// filter.
constexpr cli::Flag kFields{.name = "fields", .kind = FlagKind::StringSlice, .usage = "Fields to return (comma-separated)"};
constexpr cli::Flag kExcludeFieldTypes{.name = "exclude-field-types-in-response", .kind = FlagKind::StringSlice, .usage = "Field types to remove from response (e.g. NULL_FIELD)"};
// Flags from here through kSplitTestEnabled feed AdgroupGetFilter. The help says they populate the
// request's filtering object.
constexpr cli::Flag kCampaignAutomationType{.name = "campaign-automation-type", .usage = "MANUAL / AUVANA / UPGRADED_AUVANA"};
constexpr cli::Flag kCampaignIDs{.name = "campaign-ids", .kind = FlagKind::StringSlice, .usage = "Filter by campaign IDs (max 100)"};
constexpr cli::Flag kCampaignSystemOrigins{.name = "campaign-system-origins", .kind = FlagKind::StringSlice, .usage = "PROMOTE / QZ_ADS_PLATFORM"};
constexpr cli::Flag kAdgroupIDs{.name = "adgroup-ids", .kind = FlagKind::StringSlice, .usage = "Filter by ad group IDs (max 100)"};
// The usage says matching is by substring. The value is sent exactly as typed.
constexpr cli::Flag kAdgroupName{.name = "adgroup-name", .usage = "Filter by ad group name (substring)"};
// call sends no default status. Because the platform defaults to STATUS_NOT_DELETE, listing
// deleted ad groups requires STATUS_ALL or STATUS_DELETE, as the help notes.
constexpr cli::Flag kPrimaryStatus{.name = "primary-status", .usage = "Primary status (default STATUS_NOT_DELETE)"};
constexpr cli::Flag kSecondaryStatus{.name = "secondary-status", .usage = "Secondary status filter"};
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "Advertising objective filter"};
constexpr cli::Flag kBuyingTypes{.name = "buying-types", .kind = FlagKind::StringSlice, .usage = "AUCTION / RESERVATION_RF / RESERVATION_BRIVO"};
constexpr cli::Flag kOptimizationGoal{.name = "optimization-goal", .usage = "Optimization goal filter"};
constexpr cli::Flag kPromotionType{.name = "promotion-type", .usage = "Promotion type filter"};
constexpr cli::Flag kBidStrategy{.name = "bid-strategy", .usage = "BID_STRATEGY_*"};
constexpr cli::Flag kCreativeMaterialMode{.name = "creative-material-mode", .usage = "CUSTOM / SMART_CREATIVE"};
constexpr cli::Flag kBillingEvents{.name = "billing-events", .kind = FlagKind::StringSlice, .usage = "Billing events to filter by"};
// Both bounds are free-form UTC strings. The six-month range advised in the help is not enforced
// by call.
constexpr cli::Flag kCreationFilterStart{.name = "creation-filter-start-time", .usage = "Lower bound creation time (UTC YYYY-MM-DD HH:MM:SS)"};
constexpr cli::Flag kCreationFilterEnd{.name = "creation-filter-end-time", .usage = "Upper bound creation time (UTC YYYY-MM-DD HH:MM:SS)"};
// Unlike every other filter, this Bool flag is copied only when ctx.changed reports it was set.
constexpr cli::Flag kSplitTestEnabled{.name = "split-test-enabled", .kind = FlagKind::Bool, .usage = "Whether split test is enabled"};
// Page and page size are read with ctx.integer and no default is applied. The help states the
// platform defaults: 1 and 10.
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-1000 (default 10)"};

// Lists all 21 flags defined above, in the order they are declared.
constexpr const cli::Flag* kFlags[] = {
    &kFields, &kExcludeFieldTypes, &kCampaignAutomationType, &kCampaignIDs, &kCampaignSystemOrigins,
    &kAdgroupIDs, &kAdgroupName, &kPrimaryStatus, &kSecondaryStatus, &kObjectiveType, &kBuyingTypes,
    &kOptimizationGoal, &kPromotionType, &kBidStrategy, &kCreativeMaterialMode, &kBillingEvents,
    &kCreationFilterStart, &kCreationFilterEnd, &kSplitTestEnabled, &kPage, &kPageSize,
};

constexpr std::string_view kLong = R"(Retrieve detailed information of ad groups under the advertiser.

Deleted ad groups are not returned by default: pass --primary-status=STATUS_ALL (or a
secondary status that includes deleted ones) to include them.

Filtering options are pushed onto the 'filtering' object on the request:
  --campaign-ids                 Campaign IDs, up to 100
  --adgroup-ids                  Ad group IDs, up to 100
  --adgroup-name                 Ad group name (substring match)
  --campaign-automation-type     MANUAL / AUVANA / UPGRADED_AUVANA
  --campaign-system-origins      PROMOTE / QZ_ADS_PLATFORM (platform default QZ_ADS_PLATFORM)
  --primary-status               STATUS_NOT_DELETE (platform default) / STATUS_ALL / STATUS_DELETE / ...
  --secondary-status             Secondary status
  --objective-type               Advertising objective
  --buying-types                 AUCTION / RESERVATION_RF / RESERVATION_BRIVO
  --optimization-goal            Optimization goal
  --promotion-type               APP / WEBSITE / INSTANT_FORM / LEAD_GEN_* / ...
  --bid-strategy                 BID_STRATEGY_COST_CAP / BID_STRATEGY_BID_CAP / ...
  --creative-material-mode       CUSTOM / SMART_CREATIVE
  --billing-events               CPC / CPM / OCPM / ...
  --creation-filter-start-time   "YYYY-MM-DD HH:MM:SS" (UTC); keep the range within six months
  --creation-filter-end-time     "YYYY-MM-DD HH:MM:SS" (UTC)
  --split-test-enabled           true or false

Examples:
  qzcli adgroup get --campaign-ids=123
  qzcli adgroup get --primary-status=STATUS_ALL --page-size=50
  qzcli adgroup get --adgroup-ids=111,222 --fields=adgroup_id,adgroup_name,budget)";

Result<core::Answer<api::adgroup::AdgroupGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::adgroup::AdgroupGetFilter filter{
      .campaign_automation_type = ctx.str(kCampaignAutomationType),
      .campaign_ids = ctx.list(kCampaignIDs),
      .campaign_system_origins = ctx.list(kCampaignSystemOrigins),
      .adgroup_ids = ctx.list(kAdgroupIDs),
      .adgroup_name = ctx.str(kAdgroupName),
      .primary_status = ctx.str(kPrimaryStatus),
      .secondary_status = ctx.str(kSecondaryStatus),
      .objective_type = ctx.str(kObjectiveType),
      .buying_types = ctx.list(kBuyingTypes),
      .optimization_goal = ctx.str(kOptimizationGoal),
      .promotion_type = ctx.str(kPromotionType),
      .bid_strategy = ctx.str(kBidStrategy),
      .creative_material_mode = ctx.str(kCreativeMaterialMode),
      .billing_events = ctx.list(kBillingEvents),
      .creation_filter_start_time = ctx.str(kCreationFilterStart),
      .creation_filter_end_time = ctx.str(kCreationFilterEnd),
  };
  // Assigned after the aggregate initializer so the filter carries a value only when the flag was
  // given. Omitting it leaves split_test_enabled untouched, while --split-test-enabled=false sets
  // it to false.
  if (ctx.changed(kSplitTestEnabled)) filter.split_test_enabled = ctx.boolean(kSplitTestEnabled);
  api::adgroup::AdgroupGetRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .Fields = ctx.list(kFields),
      .ExcludeFieldTypesInResponse = ctx.list(kExcludeFieldTypes),
      .Filtering = std::move(filter),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // Returns the API Result as is, without extra handling.
  return api::adgroup::GetAdgroups(s.client, req);
}

Status human(const api::adgroup::AdgroupGetResponse& resp) {
  return output::PrintList(resp.list, "no ad groups returned", output::Page(resp.page_info), [&](const auto& ag) {
    // Unlike `ad get`, the name is padded to 30 but not truncated, so a longer name widens its
    // line. Budget uses %g, so 1000.0 prints as 1000.
    gofmt::outf("%s  %-30s  campaign=%s  status=%s/%s  budget=%g  promo=%s  goal=%s\n", ag.adgroup_id,
                ag.adgroup_name, ag.campaign_id, ag.operation_status, ag.secondary_status, ag.budget,
                ag.promotion_type, ag.optimization_goal);
  });
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "List ad groups (GET /adgroup/get/)",
    .long_help = get::kLong,
    .flags = get::kFlags,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::adgroup
