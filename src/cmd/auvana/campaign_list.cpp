/*
 * Defines `auvana campaign list`, which fetches one page of the advertiser's upgraded campaigns
 * and prints them. cli::Answered runs call, which gathers the filter flags into a ListFiltering.
 * call then passes that filter to api::auvana::List together with the session client, the
 * advertiser id, the field list and the paging values, and gets back a core::Answer wrapping the
 * ListResponse. human is the human layout: one line per campaign followed by the paging
 * information.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::auvana {

namespace campaign_list {

using cli::FlagKind;

// The default of 10 and the cap of 1000 appear only in the usage text; this file passes the
// integer through unchecked.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (default 10, max 1000)"};
constexpr cli::Flag kCampaignIDs{.name = "campaign-ids", .kind = FlagKind::StringSlice, .usage = "Filter by campaign IDs (max 100)"};
constexpr cli::Flag kCampaignName{.name = "campaign-name", .usage = "Filter by campaign name (fuzzy match)"};
constexpr cli::Flag kPrimaryStatus{.name = "primary-status", .usage = "Filter by primary status"};
constexpr cli::Flag kSecondaryStatus{.name = "secondary-status", .usage = "Filter by secondary status"};
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "Filter by objective type"};
constexpr cli::Flag kSalesDestination{.name = "sales-destination", .usage = "Filter by sales destination (WEBSITE / APP / WEB_AND_APP)"};
// The time bounds are passed as raw strings; nothing in this file parses or checks the YYYY-MM-DD
// HH:MM:SS form.
constexpr cli::Flag kCreationStart{.name = "creation-filter-start-time", .usage = "Earliest creation time (UTC, YYYY-MM-DD HH:MM:SS)"};
constexpr cli::Flag kCreationEnd{.name = "creation-filter-end-time", .usage = "Latest creation time (UTC, YYYY-MM-DD HH:MM:SS)"};

constexpr const cli::Flag* kFlags[] = {&kFields,          &kPage,           &kPageSize,         &kCampaignIDs,
                                       &kCampaignName,    &kPrimaryStatus,  &kSecondaryStatus,  &kObjectiveType,
                                       &kSalesDestination, &kCreationStart, &kCreationEnd};

constexpr std::string_view kLong = R"(List the upgraded Auvana campaigns of an advertiser.

The advertiser is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run
`qzcli auth set --advertiser-id=...` to persist it.

Examples:
  qzcli auvana campaign list
  qzcli --human auvana campaign list --page-size=50
  qzcli auvana campaign list --primary-status=STATUS_ALL --campaign-name=launch
  qzcli auvana campaign list --campaign-ids=111,222)";

// Unset string flags become empty strings and unset list flags empty lists in the filter. Whether
// those empty values are sent is decided inside api::auvana::List.
Result<core::Answer<api::auvana::ListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::auvana::ListFiltering filter{
      .campaign_ids = ctx.list(kCampaignIDs),
      .campaign_name = ctx.str(kCampaignName),
      .primary_status = ctx.str(kPrimaryStatus),
      .secondary_status = ctx.str(kSecondaryStatus),
      .objective_type = ctx.str(kObjectiveType),
      .sales_destination = ctx.str(kSalesDestination),
      .creation_filter_start_time = ctx.str(kCreationStart),
      .creation_filter_end_time = ctx.str(kCreationEnd),
  };
  // Fields, page and page size travel as separate arguments next to the filter. Page comes before
  // page size, and both are plain ints.
  return api::auvana::List(s.client, s.settings.AdvertiserID, ctx.list(kFields),
                           ctx.integer(kPage), ctx.integer(kPageSize), filter);
}

Status human(const api::auvana::ListResponse& resp) {
  // The paging line goes to stdout (Stream::Out) in Spaced form via output::PageOrZeros. The
  // creative reports use output::Page instead.
  return output::PrintList(resp.list, output::kNoHint,
                           output::PageOrZeros(resp.page_info, output::Paging::Spaced, output::Stream::Out),
                           [&](const auto& c) {
                             // Names are cut to 30 characters by output::Truncate and
                             // left-justified in a 30-wide column by %-30s, so the status columns
                             // line up. A 12-character name, for example, gets 18 spaces of
                             // padding.
                             gofmt::outf("%s  %-30s  status=%s  objective=%s\n", c.campaign_id,
                                         output::Truncate(c.campaign_name, 30), c.operation_status, c.objective_type);
                           });
}

}  // namespace campaign_list

QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List upgraded Auvana campaigns (GET /auvana/campaign/get/)",
    .long_help = campaign_list::kLong,
    .flags = campaign_list::kFlags,
    .run = cli::Answered<campaign_list::call, campaign_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
