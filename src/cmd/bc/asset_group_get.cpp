/*
 * Fetches one Asset Group with either its assets or its members, chosen by --query-entity. call
 * fills the request from the required flags and paging and attaches a keyword filter only when
 * --keyword is set. human prints the group's ID and name, then an indented line per asset and per
 * member, then the paging footer. When the response has no asset_group, it writes a note to stderr
 * and still returns success.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace asset_group_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kGroupID{.name = "asset-group-id", .usage = "Asset group ID", .required = true};
constexpr cli::Flag kEntity{.name = "query-entity", .usage = "ASSET / MEMBER", .required = true};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Asset or member filter (see help)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (platform default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (platform default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kGroupID, &kEntity, &kKeyword, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(Get the assets or the members of an Asset Group.

The caller must be an administrator of the Business Center.

Required:
  --bc-id            Business Center ID
  --asset-group-id   The group
  --query-entity     ASSET or MEMBER

Optional:
  --keyword          ASSET: asset name (loose match) or asset ID (exact match)
                     MEMBER: member name (loose match) or e-mail address (exact match)
  --page             Page number (default 1)
  --page-size        Page size (default 10)

Example:
  qzcli bc asset-group get --bc-id=7000000000000000001 --asset-group-id=7400000000000000006 --query-entity=MEMBER)";

Result<core::Answer<api::bc::AssetGroupGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::AssetGroupGetRequest req{
      .BcID = ctx.str(kBcID),
      .AssetGroupID = ctx.str(kGroupID),
      .QueryEntity = ctx.str(kEntity),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // ctx.str(kKeyword) is read twice, once for the test and once for the value; with an empty
  // keyword Filtering keeps its default. The help gives match rules that differ by entity: loose
  // for names, exact for IDs and e-mail addresses.
  if (!ctx.str(kKeyword).empty()) req.Filtering = api::bc::AssetGroupGetFilter{.keyword = ctx.str(kKeyword)};
  return api::bc::GetAssetGroup(s.client, req);
}

Status human(const api::bc::AssetGroupGetResponse& resp) {
  // asset_group is tested before the dereference below; when it is absent, the command returns a
  // note and a success status rather than an error, and no paging footer is printed.
  if (!resp.asset_group) {
    io::errln("no asset group details returned");
    return {};
  }
  const auto& g = *resp.asset_group;
  gofmt::outf("%s  %s\n", g.asset_group_id, g.asset_group_name);
  for (const auto& a : g.assets) gofmt::outf("  asset: %s  %s\n", a.asset_id, a.asset_type);
  // asset_roles is turned into a JSON node so %v prints the role map; member lines follow all the
  // asset lines.
  for (const auto& m : g.members) gofmt::outf("  member: %s  roles=%v\n", m.member_id, json::toNode(m.asset_roles));
  // The paging footer comes after every detail line.
  output::PrintPaging(resp.page_info, output::Paging::Total);
  return {};
}

}  // namespace asset_group_get

QZ_COMMAND(assetGroupGetCmd, {
    .use = "get",
    .short_help = "Get details of an Asset Group (GET /bc/asset_group/get/)",
    .long_help = asset_group_get::kLong,
    .flags = asset_group_get::kFlags,
    .run = cli::Answered<asset_group_get::call, asset_group_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
