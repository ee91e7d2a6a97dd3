/*
 * Lists the Asset Groups of a Business Center, optionally narrowed to one group by name or ID.
 * call fills the request from the required BC ID and paging, attaches a keyword filter only when
 * --keyword is non-empty, and sends the request through the session client. human prints one
 * ID-and-name line per group, a fixed message when there are none, and the paging footer with
 * totals.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"
#include "core/listing.hpp"

namespace qz::cmd::bc {

namespace asset_group_list {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Asset group name or ID (exact match)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (platform default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (platform default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kKeyword, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the Asset Groups of a Business Center.

The caller must be an administrator of the Business Center.

Required:
  --bc-id       Business Center ID

Optional:
  --keyword     A group's name or ID, matched exactly
  --page        Page number (default 1)
  --page-size   Page size (default 10)

Example:
  qzcli bc asset-group list --bc-id=7000000000000000001)";

Result<core::Answer<api::bc::AssetGroupListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::AssetGroupListRequest req{
      .BcID = ctx.str(kBcID),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // An empty --keyword leaves Filtering at its default; the usage text says the name or ID is
  // matched exactly.
  if (!ctx.str(kKeyword).empty()) req.Filtering = api::bc::AssetGroupListFilter{.keyword = ctx.str(kKeyword)};
  return api::bc::ListAssetGroups(s.client, req);
}

Status human(const api::bc::AssetGroupListResponse& resp) {
  // The rows come from the response's asset_groups field rather than a field named list.
  return output::PrintList(
      resp.asset_groups, "no asset groups found", output::Page(resp.page_info, output::Paging::Total),
      [](const api::bc::AssetGroupSummary& g) { gofmt::outf("%s  %s\n", g.asset_group_id, g.asset_group_name); });
}

}  // namespace asset_group_list

QZ_COMMAND(assetGroupListCmd, {
    .use = "list",
    .short_help = "List Asset Groups in a BC (GET /bc/asset_group/list/)",
    .long_help = asset_group_list::kLong,
    .flags = asset_group_list::kFlags,
    .run = cli::Answered<asset_group_list::call, asset_group_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
