/*
 * Lists the advertiser's creative portfolios, one page at a time. call sets the paging flags and
 * adds a filtering object only when a type or id filter was given. human prints one line per
 * portfolio with its id, type and preview URL through output::PrintList, which also receives the
 * response's page_info.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::creative {

namespace portfolio_list {

using cli::FlagKind;
constexpr cli::Flag kTypes{.name = "creative-portfolio-types", .kind = FlagKind::StringSlice, .usage = "Filter by portfolio types (comma-separated)"};
constexpr cli::Flag kIDs{.name = "creative-portfolio-ids", .kind = FlagKind::StringSlice, .usage = "Filter by portfolio IDs (comma-separated, max 100)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (1-100, default 20)"};
constexpr const cli::Flag* kFlags[] = {&kTypes, &kIDs, &kPageFrom1, &kPageSize};

constexpr std::string_view kLong = R"(List the creative portfolios of the current advertiser.
Without a filter, all types except CTA portfolios are returned.

Optional:
  --creative-portfolio-types   CARD, WEB_INFO_CARD, DOWNLOAD_CARD, INVENTORY_CARD, PRODUCT_CARD,
                               PRODUCT_TILE, COUNTDOWN_STICKER, REMINDER_COUNTDOWN_STICKER,
                               LIVE_REMINDER_COUNTDOWN_STICKER, GIFTCODE_STICKER, PREMIUM_BADGE,
                               GESTURE, SUPER_LIKE
  --creative-portfolio-ids     Portfolio IDs (max 100). Use this to find product cards and
                               product tiles, which the type filter does not support.
  --page                       Page number, from 1 (default 1)
  --page-size                  Page size 1-100 (default 20)

Example:
  qzcli creative portfolio list --creative-portfolio-types=CARD,DOWNLOAD_CARD --page-size=50)";

Result<core::Answer<api::creative::PortfolioListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::creative::PortfolioListRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .Page = ctx.integer(kPageFrom1),
      .PageSize = ctx.integer(kPageSize),
  };
  // Filtering stays unset when both lists are empty, so the request carries no filter at all. If
  // only types are given, the id list goes along empty inside the filter.
  if (!ctx.list(kTypes).empty() || !ctx.list(kIDs).empty())
    req.Filtering = api::creative::PortfolioListFilter{ctx.list(kTypes), ctx.list(kIDs)};
  return api::creative::ListPortfolios(s.client, req);
}

Status human(const api::creative::PortfolioListResponse& resp) {
  // Padding to 20 and 25 columns keeps ids and types aligned; longer values push the preview
  // column to the right.
  return output::PrintList(resp.creative_portfolios, output::kNoHint, output::Page(resp.page_info), [&](const auto& p) {
    gofmt::outf("id=%-20s  type=%-25s  preview=%s\n", p.creative_portfolio_id, p.creative_portfolio_type,
                p.creative_portfolio_preview_url);
  });
}

}  // namespace portfolio_list

QZ_COMMAND(portfolioListCmd, {
    .use = "list",
    .short_help = "List creative portfolios within an ad account (GET /creative/portfolio/list/)",
    .long_help = portfolio_list::kLong,
    .flags = portfolio_list::kFlags,
    .run = cli::Answered<portfolio_list::call, portfolio_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
