/*
 * Lists the assets shared between a Business Center and one partner, in the direction --share-type
 * picks. call builds an api::bc::PartnerAssetGetRequest and fetches it with
 * api::bc::GetPartnerAsset, and cli::Answered passes the response to human. human prints one line
 * per asset plus paging, or a fixed message when the list is empty. The command only reads, so it
 * has no dry-run flag.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"
#include "core/listing.hpp"

namespace qz::cmd::bc {

namespace partner_asset_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kPartnerID{.name = "partner-id", .usage = "Business Center ID of the partner", .required = true};
constexpr cli::Flag kAssetType{.name = "asset-type", .usage = "ADVERTISER / CATALOG", .required = true};
constexpr cli::Flag kShareType{.name = "share-type", .usage = "SHARED (the partner shares with you) / SHARING (you share with the partner)", .required = true};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Filter by asset name"};
// Page and PageSize go into the request as ctx.integer returns them. No default is set in this
// file; per the usage text, the platform supplies 1 and 10.
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (platform default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (platform default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kPartnerID, &kAssetType, &kShareType, &kKeyword, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the assets shared between a Business Center and one partner, in either direction.

The caller must be an administrator of the Business Center.

Required:
  --bc-id        Business Center ID
  --partner-id   The partner's Business Center ID
  --asset-type   ADVERTISER or CATALOG
  --share-type   SHARED: assets the partner shares with your Business Center
                 SHARING: assets your Business Center shares with the partner

Optional:
  --keyword      Asset name
  --page         Page number (default 1)
  --page-size    Page size (default 10)

Example:
  qzcli bc partner-asset-get --bc-id=7000000000000000001 --partner-id=7000000000000000009 \
    --asset-type=ADVERTISER --share-type=SHARING)";

Result<core::Answer<api::bc::PartnerAssetGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::PartnerAssetGetRequest req{
      .BcID = ctx.str(kBcID),
      .PartnerID = ctx.str(kPartnerID),
      .AssetType = ctx.str(kAssetType),
      .ShareType = ctx.str(kShareType),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // The filter object is attached only for a non-empty keyword, so --keyword="" behaves like
  // leaving the flag out and no empty filter is sent.
  if (!ctx.str(kKeyword).empty()) req.Filtering = api::bc::PartnerAssetFilter{.keyword = ctx.str(kKeyword)};
  return api::bc::GetPartnerAsset(s.client, req);
}

Status human(const api::bc::PartnerAssetGetResponse& resp) {
  // Passes output::Paging::Total to output::Page, whereas the partner and portfolio listings call
  // output::Page with the page info alone.
  return output::PrintList(resp.list, "no assets found between this BC and the partner",
                           output::Page(resp.page_info, output::Paging::Total), [](const api::bc::PartnerAsset& a) {
                             // An asset carries one of two role fields. advertiser_role is shown
                             // unless it is empty, in which case catalog_role is shown; e.g.
                             // advertiser_role "" and catalog_role "ADMIN" print role=ADMIN. The
                             // reference binds to a member of a, which outlives this line.
                             const std::string& role = a.advertiser_role.empty() ? a.catalog_role : a.advertiser_role;
                             gofmt::outf("%s  %s  type=%s role=%s account=%s\n", a.asset_id, a.asset_name, a.asset_type,
                                         role, a.advertiser_account_type);
                           });
}

}  // namespace partner_asset_get

QZ_COMMAND(partnerAssetGetCmd, {
    .use = "partner-asset-get",
    .short_help = "List assets shared with/by a partner BC (GET /bc/partner/asset/get/)",
    .long_help = partner_asset_get::kLong,
    .flags = partner_asset_get::kFlags,
    .run = cli::Answered<partner_asset_get::call, partner_asset_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
