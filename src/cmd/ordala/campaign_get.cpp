/*
 * Lists the Ordala campaigns of an ad account with filters, field selection and paging. call
 * builds a CampaignGetRequest whose top level carries the advertiser id, fields and paging, and
 * whose nested CampaignFilter carries every filter flag. GetCampaign sends it, and human prints
 * one line per campaign under the page info of the answer.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::ordala {

namespace campaign_get {

using cli::FlagKind;

// The only required flag; several promotion types can be given in one list.
constexpr cli::Flag kPromotionTypes{.name = "ordala-promotion-types", .kind = FlagKind::StringSlice,
                                    .usage = "PRODUCT_ORDALA / LIVE_ORDALA (required)", .required = true};
// Sets Fields at the top level of the request, not inside the filter.
constexpr cli::Flag kFields{.name = "fields", .kind = FlagKind::StringSlice, .usage = "Subset of response fields"};
constexpr cli::Flag kStoreIDs{.name = "store-ids", .kind = FlagKind::StringSlice, .usage = "Filter by Quazel Shop IDs"};
constexpr cli::Flag kCampaignIDs{.name = "campaign-ids", .kind = FlagKind::StringSlice, .usage = "Filter by campaign IDs"};
constexpr cli::Flag kCampaignName{.name = "campaign-name", .usage = "Filter by campaign name"};
constexpr cli::Flag kPrimaryStatus{.name = "primary-status",
                                   .usage = "STATUS_DELIVERY_OK / STATUS_DISABLE / STATUS_DELETE"};
// Both creation bounds are plain strings passed on without parsing here.
constexpr cli::Flag kStart{.name = "creation-filter-start-time", .usage = "Earliest creation time YYYY-MM-DD HH:MM:SS (UTC)"};
constexpr cli::Flag kEnd{.name = "creation-filter-end-time", .usage = "Latest creation time YYYY-MM-DD HH:MM:SS (UTC)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
// The 1-100 range is not checked in this file.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-100 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kPromotionTypes, &kFields, &kStoreIDs, &kCampaignIDs, &kCampaignName,
                                       &kPrimaryStatus,  &kStart,  &kEnd,      &kPage,        &kPageSize};

constexpr std::string_view kLong = R"(List Ordala campaigns within an ad account.

Required:
  --advertiser-id            Advertiser ID (global flag, also resolves from env/config)
  --ordala-promotion-types   PRODUCT_ORDALA / LIVE_ORDALA (comma-separated)

Optional filters:
  --store-ids                    Quazel Shop IDs (max 10)
  --campaign-ids                 Campaign IDs (max 100)
  --campaign-name                Campaign name
  --primary-status               STATUS_DELIVERY_OK / STATUS_DISABLE / STATUS_DELETE
  --creation-filter-start-time   YYYY-MM-DD HH:MM:SS (UTC)
  --creation-filter-end-time     YYYY-MM-DD HH:MM:SS (UTC)

Output:
  --fields      Subset of response fields to return
  --page        Page number, default 1
  --page-size   Page size 1-100, default 10

Example:
  qzcli ordala campaign-get --ordala-promotion-types=PRODUCT_ORDALA --page-size=50)";

Result<core::Answer<api::ordala::CampaignGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Unlike the rule list commands, the filter is always built, even when only the promotion types
  // are set, and unset filter flags go in as ctx returns them. The limits in the help, 10 store
  // ids and 100 campaign ids, are not checked here.
  api::ordala::CampaignGetRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .Fields = ctx.list(kFields),
      .Filtering =
          api::ordala::CampaignFilter{
              .ordala_promotion_types = ctx.list(kPromotionTypes),
              .store_ids = ctx.list(kStoreIDs),
              .campaign_ids = ctx.list(kCampaignIDs),
              .campaign_name = ctx.str(kCampaignName),
              .primary_status = ctx.str(kPrimaryStatus),
              .creation_filter_start_time = ctx.str(kStart),
              .creation_filter_end_time = ctx.str(kEnd),
          },
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // The request goes to GetCampaign unchanged after this point.
  return api::ordala::GetCampaign(s.client, req);
}

Status human(const api::ordala::CampaignGetResponse& resp) {
  // An empty list prints the hint instead of rows.
  return output::PrintList(resp.list, "no Ordala campaigns matched", output::Page(resp.page_info),
                           [](const api::ordala::OrdalaCampaign& c) {
                             // The name passes through output::Truncate with a limit of 30. The
                             // status column joins operation_status and secondary_status with a
                             // slash.
                             gofmt::outf("%s  %s  status=%s/%s  obj=%s\n", c.campaign_id,
                                         output::Truncate(c.campaign_name, 30), c.operation_status,
                                         c.secondary_status, c.objective_type);
                           });
}

}  // namespace campaign_get

// Registered as "campaign-get" with Advertiser access.
QZ_COMMAND(campaignGetCmd, {
    .use = "campaign-get",
    .short_help = "List Ordala campaigns under an advertiser (GET /ordala/campaign/get/)",
    .long_help = campaign_get::kLong,
    .flags = campaign_get::kFlags,
    .run = cli::Answered<campaign_get::call, campaign_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
