/*
 * Defines bc asset admin get. call builds the paged request for one asset type, gathers the three
 * optional filters, and attaches them only when at least one is set. It then sends the request
 * with GetAssetsAsAdmin. human prints one line per asset through output::PrintList, with the
 * paging line in its Total form. cli::Answered binds call and human into the command's run.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"
#include "core/listing.hpp"

namespace qz::cmd::bc {

namespace asset_admin_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kAssetType{.name = "asset-type", .usage = "ADVERTISER / CATALOG / QUAZEL_SHOP / PIXEL / LEAD / QZ_ACCOUNT / MANAGED_BUSINESS_ACCOUNT", .required = true};
// Per the help text this filter applies to ADVERTISER assets, but call sends it whatever
// --asset-type is.
constexpr cli::Flag kShowStatus{.name = "advertiser-show-status", .usage = "Ad account status filter (ADVERTISER only)"};
constexpr cli::Flag kRelationType{.name = "relation-type", .usage = "OWNER_BC / OWNER_PARTNER / OWNER_INDIVIDUAL"};
// Per the help text this filter applies to QZ_ACCOUNT assets; call does not compare it with
// --asset-type.
constexpr cli::Flag kRelationStatus{.name = "relation-status", .usage = "BOUND / UNBOUND / PENDING / REJECTED"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (platform default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (platform default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kAssetType, &kShowStatus, &kRelationType, &kRelationStatus, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(Get the assets a Business Center administers, with the admin-only fields (relation type and
status, ad account status, pixel code).

The caller must be an administrator of the Business Center.

Required:
  --bc-id                    Business Center ID
  --asset-type               ADVERTISER, CATALOG, QUAZEL_SHOP, PIXEL, LEAD, QZ_ACCOUNT or
                             MANAGED_BUSINESS_ACCOUNT

Optional filters:
  --advertiser-show-status   Ad account status (ADVERTISER assets)
  --relation-type            OWNER_BC, OWNER_PARTNER or OWNER_INDIVIDUAL (ADVERTISER assets)
  --relation-status          BOUND, UNBOUND, PENDING or REJECTED (QZ_ACCOUNT assets)

Paging:
  --page                     Page number (default 1)
  --page-size                Page size 1-50 (default 10)

Example:
  qzcli bc asset admin get --bc-id=7000000000000000001 --asset-type=ADVERTISER --relation-type=OWNER_BC)";

Result<core::Answer<api::bc::AssetAdminGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::AssetAdminGetRequest req{
      .BcID = ctx.str(kBcID),
      .AssetType = ctx.str(kAssetType),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // All three fields are read even when empty. The help text ties each one to certain asset types,
  // but none is checked against --asset-type here.
  api::bc::AssetAdminGetFilter filter{
      .advertiser_show_status = ctx.str(kShowStatus),
      .relation_type = ctx.str(kRelationType),
      .relation_status = ctx.str(kRelationStatus),
  };
  // With no filter flag, Filtering stays unset and the request carries no filter at all. Given
  // only --relation-type=OWNER_BC, a filter is sent with relation_type set and the other two
  // fields empty.
  if (!filter.advertiser_show_status.empty() || !filter.relation_type.empty() || !filter.relation_status.empty()) req.Filtering = filter;
  return api::bc::GetAssetsAsAdmin(s.client, req);
}

Status human(const api::bc::AssetAdminGetResponse& resp) {
  // Paging::Total is passed where the other list commands pass page_info alone, and it selects the
  // Total form of the paging line.
  return output::PrintList(resp.list, "no assets", output::Page(resp.page_info, output::Paging::Total),
                           [](const api::bc::AssetAdmin& a) {
                             // rel= joins relation type and relation status with a slash, and
                             // status= is the ad account status. Every row prints all columns
                             // whatever its asset type.
                             gofmt::outf("%s  %s  %s  rel=%s/%s  status=%s\n", a.asset_id, a.asset_type, a.asset_name,
                                         a.relation_type, a.relation_status, a.advertiser_status);
                           });
}

}  // namespace asset_admin_get

QZ_COMMAND(assetAdminGetCmd, {
    .use = "get",
    .short_help = "Get assets as BC admin (GET /bc/asset/admin/get/)",
    .long_help = asset_admin_get::kLong,
    .flags = asset_admin_get::kFlags,
    .run = cli::Answered<asset_admin_get::call, asset_admin_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
