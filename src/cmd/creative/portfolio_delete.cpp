/*
 * Deletes a batch of creative portfolios by id. build puts the advertiser id and the
 * --creative-portfolio-ids list into a delete request and returns it only if it validates. After
 * the call, human reports how many portfolios were deleted.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::creative {

namespace portfolio_delete {

// As a StringSlice flag, "111,222" yields two ids, as in the help example.
constexpr cli::Flag kIDs{.name = "creative-portfolio-ids", .kind = cli::FlagKind::StringSlice, .usage = "REQUIRED. Portfolio IDs to delete (comma-separated, max 100)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kIDs, &kDryRunTyped};

constexpr std::string_view kLong = R"(Delete creative portfolios in bulk.

Required:
  --advertiser-id            Advertiser ID (global flag)
  --creative-portfolio-ids   Portfolio IDs to delete (max 100)

Product card, product tile and CTA portfolios cannot be deleted.
If ANY ID is invalid (does not exist or already deleted), the entire batch fails.

Example:
  qzcli creative portfolio delete --creative-portfolio-ids=111,222 --dry-run)";

Result<api::creative::PortfolioDeleteRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::creative::PortfolioDeleteRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .creative_portfolio_ids = ctx.list(kIDs),
  };
  QZ_TRY(req.Validate());
  return req;
}

// The count is taken from the request because the response is not read. Deleting 111 and 222
// prints "deleted 2 portfolio(s)" to stderr, and nothing goes to stdout.
Status human(const api::creative::PortfolioDeleteRequest& req, const api::creative::PortfolioDeleteResponse&) {
  gofmt::errf("deleted %d portfolio(s)\n", req.creative_portfolio_ids.size());
  return {};
}

}  // namespace portfolio_delete

QZ_COMMAND(portfolioDeleteCmd, {
    .use = "delete",
    .short_help = "Bulk delete creative portfolios (POST /creative/portfolio/delete/)",
    .long_help = portfolio_delete::kLong,
    .flags = portfolio_delete::kFlags,
    .run = cli::Requested<portfolio_delete::build, api::creative::DeletePortfolios, portfolio_delete::human, kTypedDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
