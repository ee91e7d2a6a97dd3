/*
 * Lists the assets of one type in a Business Center that a user can reach. call puts the required
 * BC ID and asset type plus paging into the request and builds a filter from three optional
 * strings. It attaches that filter only when at least one of them is non-empty, then sends the
 * request through the session client. human prints each asset's ID, type, name and owning BC name,
 * or a fixed message for an empty list, followed by a paging footer with totals.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"
#include "core/listing.hpp"

namespace qz::cmd::bc {

namespace asset_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kAssetType{.name = "asset-type", .usage = "ADVERTISER / CATALOG / QUAZEL_SHOP / PIXEL / LEAD / QZ_ACCOUNT / MANAGED_BUSINESS_ACCOUNT", .required = true};
// Both user flags are plain optional strings; whichever are set are copied into the filter as
// given.
constexpr cli::Flag kUserID{.name = "user-id", .usage = "Assets a bound member can reach (excludes --user-email)"};
constexpr cli::Flag kUserEmail{.name = "user-email", .usage = "Assets a pending invitee can reach (excludes --user-id)"};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Filter by asset name or ID"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (platform default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (platform default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kAssetType, &kUserID, &kUserEmail, &kKeyword, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(Get the assets of one type in a Business Center that a user can reach.

Without a filter the platform answers for the token's own user. The caller must be an
administrator of the Business Center.

Required:
  --bc-id        Business Center ID
  --asset-type   ADVERTISER, CATALOG, QUAZEL_SHOP, PIXEL, LEAD, QZ_ACCOUNT or
                 MANAGED_BUSINESS_ACCOUNT

Optional filters (not applied to MANAGED_BUSINESS_ACCOUNT):
  --user-id      What a bound member reaches
  --user-email   What a pending invitee reaches (excludes --user-id)
  --keyword      Asset name or ID

Paging:
  --page         Page number (default 1)
  --page-size    Page size 1-50 (default 10)

Example:
  qzcli bc asset get --bc-id=7000000000000000001 --asset-type=ADVERTISER --keyword=shop)";

Result<core::Answer<api::bc::AssetGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::AssetGetRequest req{
      .BcID = ctx.str(kBcID),
      .AssetType = ctx.str(kAssetType),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  api::bc::AssetGetFilter filter{
      .user_id = ctx.str(kUserID),
      .user_email = ctx.str(kUserEmail),
      .keyword = ctx.str(kKeyword),
  };
  // Any one non-empty field is enough to attach the whole filter, and the other fields stay empty
  // strings inside it. With all three empty, Filtering keeps its default, and the help says the
  // platform then answers for the token's own user. Example: with only --keyword=shop set, the
  // filter holds an empty user_id, an empty user_email and keyword shop.
  if (!filter.user_id.empty() || !filter.user_email.empty() || !filter.keyword.empty()) req.Filtering = filter;
  return api::bc::GetAssets(s.client, req);
}

Status human(const api::bc::AssetGetResponse& resp) {
  return output::PrintList(
      resp.list, "no assets", output::Page(resp.page_info, output::Paging::Total), [](const api::bc::Asset& a) {
        // Each row has four fields separated by two spaces, the last prefixed with owner=.
        gofmt::outf("%s  %s  %s  owner=%s\n", a.asset_id, a.asset_type, a.asset_name, a.owner_bc_name);
      });
}

}  // namespace asset_get

QZ_COMMAND(assetGetCmd, {
    .use = "get",
    .short_help = "Get assets in a Business Center (GET /bc/asset/get/)",
    .long_help = asset_get::kLong,
    .flags = asset_get::kFlags,
    .run = cli::Answered<asset_get::call, asset_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
