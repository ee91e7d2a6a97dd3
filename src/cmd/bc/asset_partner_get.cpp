/*
 * Lists the partner Business Centers with which one asset is shared. call builds the request from
 * the required BC ID, asset type and asset ID plus paging, adds a keyword filter only when
 * --keyword is non-empty, and sends the request through the session client. human prints each
 * partner's BC ID and name, a fixed message when none come back, and the paging footer with
 * totals.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"
#include "core/listing.hpp"

namespace qz::cmd::bc {

namespace asset_partner_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
// The usage text names only ADVERTISER and CATALOG; the value is passed on as a string without a
// check in this file.
constexpr cli::Flag kAssetType{.name = "asset-type", .usage = "ADVERTISER / CATALOG", .required = true};
constexpr cli::Flag kAssetID{.name = "asset-id", .usage = "Asset ID", .required = true};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Filter by partner name or ID"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (platform default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (platform default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kAssetType, &kAssetID, &kKeyword, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the partners with whom an asset of a Business Center is shared.

The caller must be an administrator of the Business Center.

Required:
  --bc-id        Business Center ID
  --asset-type   ADVERTISER or CATALOG
  --asset-id     The asset

Optional:
  --keyword      Partner name or ID
  --page         Page number (default 1)
  --page-size    Page size 1-50 (default 10)

Example:
  qzcli bc asset-partner-get --bc-id=7000000000000000001 --asset-type=ADVERTISER --asset-id=7100000000000000002)";

Result<core::Answer<api::bc::AssetPartnerGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::AssetPartnerGetRequest req{
      .BcID = ctx.str(kBcID),
      .AssetType = ctx.str(kAssetType),
      .AssetID = ctx.str(kAssetID),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // With an empty keyword no filter object is set; otherwise the filter carries only the keyword,
  // matched per the help against partner name or ID.
  if (!ctx.str(kKeyword).empty()) req.Filtering = api::bc::AssetPartnerFilter{.keyword = ctx.str(kKeyword)};
  return api::bc::GetAssetPartner(s.client, req);
}

Status human(const api::bc::AssetPartnerGetResponse& resp) {
  // Each row shows the partner's bc_id and bc_name, separated by two spaces.
  return output::PrintList(resp.list, "no partners found for this asset",
                           output::Page(resp.page_info, output::Paging::Total),
                           [](const api::bc::AssetPartner& p) { gofmt::outf("%s  %s\n", p.bc_id, p.bc_name); });
}

}  // namespace asset_partner_get

QZ_COMMAND(assetPartnerGetCmd, {
    .use = "asset-partner-get",
    .short_help = "List partners by asset (GET /bc/asset/partner/get/)",
    .long_help = asset_partner_get::kLong,
    .flags = asset_partner_get::kFlags,
    .run = cli::Answered<asset_partner_get::call, asset_partner_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
