/*
 * Lists the ad accounts linked to one Quazel account asset in a Business Center. call reads three
 * required string flags and two optional paging integers into a request and sends it through the
 * session's client. human prints one line per link with its ID and name, or a fixed message when
 * the list is empty, then a paging footer with totals. The command registration hands both
 * functions to cli::Answered, which ties the fetch to the rendering.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"
#include "core/listing.hpp"

namespace qz::cmd::bc {

namespace asset_advertiser_assigned {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kAssetID{.name = "asset-id", .usage = "Quazel account asset ID", .required = true};
constexpr cli::Flag kAssetType{.name = "asset-type", .usage = "Asset type, e.g. QZ_ACCOUNT", .required = true};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (platform default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (platform default 10)"};
// Only the first three flags are marked required; page and page-size are Int flags whose usage
// text names the platform defaults.
constexpr const cli::Flag* kFlags[] = {&kBcID, &kAssetID, &kAssetType, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the ad accounts linked to a Quazel account in a Business Center.

The caller must be an administrator of the Business Center.

Required:
  --bc-id        Business Center ID
  --asset-id     The Quazel account's asset ID
  --asset-type   Asset type, e.g. QZ_ACCOUNT

Paging:
  --page         Page number (default 1)
  --page-size    Page size 1-50 (default 10)

Example:
  qzcli bc asset advertiser assigned --bc-id=7000000000000000001 --asset-id=7300000000000000005 \
    --asset-type=QZ_ACCOUNT)";

// Builds the request field by field from the parsed flags; page and page size are copied as
// ctx.integer returns them, with no range check in this file.
Result<core::Answer<api::bc::AssetAdvertiserAssignedResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::AssetAdvertiserAssignedRequest req{
      .BcID = ctx.str(kBcID),
      .AssetID = ctx.str(kAssetID),
      .AssetType = ctx.str(kAssetType),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  return api::bc::GetAssetAdvertiserAssigned(s.client, req);
}

Status human(const api::bc::AssetAdvertiserAssignedResponse& resp) {
  // The empty-list message and the total-based paging footer are chosen here; each row prints
  // advertiser_id, then two spaces, then advertiser_name.
  return output::PrintList(
      resp.list, "no linked ad accounts", output::Page(resp.page_info, output::Paging::Total),
      [](const api::bc::AssetAdvertiserLink& l) { gofmt::outf("%s  %s\n", l.advertiser_id, l.advertiser_name); });
}

}  // namespace asset_advertiser_assigned

QZ_COMMAND(assetAdvertiserAssignedCmd, {
    .use = "assigned",
    .short_help = "List ad accounts linked to a Quazel account in BC (GET /bc/asset/advertiser/assigned/)",
    .long_help = asset_advertiser_assigned::kLong,
    .flags = asset_advertiser_assigned::kFlags,
    .run = cli::Answered<asset_advertiser_assigned::call, asset_advertiser_assigned::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
