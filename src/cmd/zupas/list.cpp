/*
 * Implements `zupas list`: call fetches one page of Zupas items for the advertiser, using --page
 * and --page-size. human prints each item as an aligned row, with paging information, through
 * output::PrintList, and joinRegions turns each item's region codes into a single comma-separated
 * column.
 */
#include "api/zupas/zupas.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::zupas {

namespace list {

constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size (1-50, default 10)"};
constexpr const cli::Flag* kFlags[] = {&kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the Zupas items (mini games and short drama series) registered under the advertiser.

Filter by zupas_status=ACTIVE to find usable IDs for ad creation.

The returned zupas_id is not used at campaign level by 'auvana campaign create'; it is the
zupas_id of 'auvana adgroup create' when the promotion type is MINI_APP or MINI_GAME.

Examples:
  qzcli zupas list
  qzcli --human zupas list --page-size=50)";

// The codes are joined with bare commas and no spaces. Example: {US, JP} gives "US,JP"; an empty
// vector gives "", so the row ends in "regions=".
std::string joinRegions(const std::vector<std::string>& codes) {
  std::string out;
  for (const auto& c : codes) {
    if (!out.empty()) out += ',';
    out += c;
  }
  return out;
}

Result<core::Answer<api::zupas::ListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Page values go to List exactly as ctx.integer returns them; the defaults of 1 and 10 and the
  // 1-50 range in the usage are not applied here.
  return api::zupas::List(s.client, s.settings.AdvertiserID, ctx.integer(kPage), ctx.integer(kPageSize));
}

Status human(const api::zupas::ListResponse& resp) {
  return output::PrintList(
      resp.list, output::kNoHint,
      output::PageOrZeros(resp.page_info, output::Paging::Spaced, output::Stream::Out), [&](const auto& z) {
        // output::Truncate shortens names to 30 characters and %-30s pads shorter names to 30,
        // which keeps the regions column aligned.
        gofmt::outf("%s  %-12s  %-8s  %-30s  regions=%s\n", z.zupas_id, z.zupas_type, z.zupas_status,
                    output::Truncate(z.zupas_name, 30), joinRegions(z.region_codes));
      });
}

}  // namespace list

QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List Quazel Zupas under the advertiser (GET /zupas/get/)",
    .long_help = list::kLong,
    .flags = list::kFlags,
    .run = cli::Answered<list::call, list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::zupas
