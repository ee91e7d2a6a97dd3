/*
 * Lists the ad accounts attached to one payment portfolio. call passes the portfolio ID and paging
 * flags to api::bc::ListPortfolioAdvertisers, and cli::Answered hands the response to human. human
 * delegates to printPortfolioMembers, so this listing keeps the id, 50-byte name and paging layout
 * that helper defines.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "cmd/bc/payment_portfolio.hpp"

namespace qz::cmd::bc {

namespace payment_portfolio_advertiser_list {

using cli::FlagKind;

constexpr cli::Flag kPortfolioID{.name = "portfolio-id", .usage = "Payment portfolio ID", .required = true};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kPortfolioID, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the ad accounts attached to a payment portfolio.

Required:
  --portfolio-id   Portfolio ID (see 'qzcli bc payment-portfolio list')

Optional:
  --page           Page number (default 1)
  --page-size      Page size 1-50 (default 10)

The caller needs the Finance Manager or Finance Analyst role on the Business Center.

Example:
  qzcli bc payment-portfolio advertiser list --portfolio-id=123)";

// The request is built inline with no filter. Page and PageSize are sent as read, and any 1-50
// limit is left unchecked here.
Result<core::Answer<api::bc::ListPortfolioAdvertisersResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::bc::ListPortfolioAdvertisers(
      s.client,
      {.PaymentPortfolioID = ctx.str(kPortfolioID), .Page = ctx.integer(kPage), .PageSize = ctx.integer(kPageSize)});
}

Status human(const api::bc::ListPortfolioAdvertisersResponse& resp) {
  // The member pointers tell the generic helper which PortfolioAdvertiser fields are the ID and
  // the name. An advertiser with ID "42" and a 70-byte name prints "42" followed by the first 50
  // bytes of the name.
  return printPortfolioMembers(resp.advertiser_list, &api::bc::PortfolioAdvertiser::advertiser_id,
                               &api::bc::PortfolioAdvertiser::advertiser_name, resp.page_info,
                               "no advertisers attached to this portfolio");
}

}  // namespace payment_portfolio_advertiser_list

QZ_COMMAND(paymentPortfolioAdvertiserListCmd, {
    .use = "list",
    .short_help = "List advertiser accounts attached to a portfolio (GET /payment_portfolio/advertiser/get/)",
    .long_help = payment_portfolio_advertiser_list::kLong,
    .flags = payment_portfolio_advertiser_list::kFlags,
    .run = cli::Answered<payment_portfolio_advertiser_list::call, payment_portfolio_advertiser_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
