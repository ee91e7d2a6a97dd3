/*
 * Registers the "list" leaf under "auvana adgroup", which pages through the advertiser's ad groups
 * with optional filters. cli::Answered runs call, which gathers every filter flag into one
 * AdgroupListFiltering value, adds the field selection and paging flags, and hands the decoded
 * page to human. Unlike the other leaves here, it is registered with Client access rather than
 * Advertiser access, though call still reads the advertiser ID from the session.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::auvana {

namespace adgroup_list {

using cli::FlagKind;

constexpr cli::Flag kCampaignIDs{.name = "campaign-ids", .kind = FlagKind::StringSlice, .usage = "Filter by campaign IDs (max 100)"};
constexpr cli::Flag kAdgroupIDs{.name = "adgroup-ids", .kind = FlagKind::StringSlice, .usage = "Filter by adgroup IDs (max 100)"};
constexpr cli::Flag kAdgroupName{.name = "adgroup-name", .usage = "Filter by adgroup name (fuzzy match)"};
constexpr cli::Flag kPrimaryStatus{.name = "primary-status", .usage = "Primary status (default STATUS_NOT_DELETE; pass STATUS_ALL for all)"};
constexpr cli::Flag kSecondaryStatus{.name = "secondary-status", .usage = "Filter by secondary status"};
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "APP_PROMOTION / WEB_CONVERSIONS / LEAD_GENERATION"};
constexpr cli::Flag kSalesDestination{.name = "sales-destination", .usage = "WEBSITE / APP / WEB_AND_APP"};
constexpr cli::Flag kPromotionType{.name = "promotion-type", .usage = "APP_ANDROID / APP_IOS / WEBSITE / MINI_GAME / NATIVE_SERIES / LEAD_GENERATION"};
constexpr cli::Flag kOptimizationGoal{.name = "optimization-goal", .usage = "CLICK / INSTALL / IN_APP_EVENT / VALUE / CONVERT / TRAFFIC_LANDING_PAGE_VIEW / LEAD_GENERATION"};
// Parsed as an integer through ctx.integer. The 1-1000 range in the usage text is not checked in
// this file.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (1-1000, default 10)"};

constexpr const cli::Flag* kFlags[] = {&kFields,         &kCampaignIDs,     &kAdgroupIDs,      &kAdgroupName,
                                       &kPrimaryStatus,  &kSecondaryStatus, &kObjectiveType,   &kSalesDestination,
                                       &kPromotionType,  &kOptimizationGoal, &kPage,           &kPageSize};

constexpr std::string_view kLong = R"(List upgraded Auvana adgroups under the advertiser.

Quazel's default primary-status filter is STATUS_NOT_DELETE, which leaves deleted adgroups out;
--primary-status=STATUS_ALL includes them.

Examples:
  qzcli auvana adgroup list
  qzcli --human auvana adgroup list --page-size=50
  qzcli auvana adgroup list --campaign-ids=123
  qzcli auvana adgroup list --promotion-type=MINI_GAME --optimization-goal=VALUE
  qzcli auvana adgroup list --adgroup-name=test --primary-status=STATUS_ALL)";

Result<core::Answer<api::auvana::ListAdgroupsResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Every filter field is filled even when its flag was not given, so what an unset flag sends
  // depends on how ctx.str and ctx.list report a missing value.
  api::auvana::ListAdgroupsRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .Fields = ctx.list(kFields),
      .Filtering = api::auvana::AdgroupListFiltering{
          .campaign_ids = ctx.list(kCampaignIDs),
          .adgroup_ids = ctx.list(kAdgroupIDs),
          .adgroup_name = ctx.str(kAdgroupName),
          .primary_status = ctx.str(kPrimaryStatus),
          .secondary_status = ctx.str(kSecondaryStatus),
          .objective_type = ctx.str(kObjectiveType),
          .sales_destination = ctx.str(kSalesDestination),
          .promotion_type = ctx.str(kPromotionType),
          .optimization_goal = ctx.str(kOptimizationGoal),
      },
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  return api::auvana::ListAdgroups(s.client, req);
}

Status human(const api::auvana::ListAdgroupsResponse& resp) {
  // PrintList gets the rows, no empty-list hint, and a page footer built by PageOrZeros from
  // resp.page_info, spaced and written to stdout. The lambda prints one row per ad group.
  return output::PrintList(resp.list, output::kNoHint,
                           output::PageOrZeros(resp.page_info, output::Paging::Spaced, output::Stream::Out),
                           [&](const auto& g) {
                             // Truncate(..., 30) together with %-30s makes the name column 30
                             // wide. A shorter name such as "test" is followed by 26 spaces, so
                             // the later columns line up.
                             gofmt::outf("%s  %-30s  status=%s  promo=%s  goal=%s  bid=%s  campaign=%s\n", g.adgroup_id,
                                         output::Truncate(g.adgroup_name, 30), g.operation_status, g.promotion_type,
                                         g.optimization_goal, g.bid_type, g.campaign_id);
                           });
}

}  // namespace adgroup_list

QZ_COMMAND(adgroupListCmd, {
    .use = "list",
    .short_help = "List Auvana adgroups (GET /auvana/adgroup/get/)",
    .long_help = adgroup_list::kLong,
    .flags = adgroup_list::kFlags,
    .run = cli::Answered<adgroup_list::call, adgroup_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::auvana
