/*
 * Lists the users authorized on one payment portfolio, one page at a time. call turns the three
 * flags into a ListPortfolioUsers request and sends it through the session's client. human passes
 * the returned users and paging data to the shared printPortfolioMembers helper. QZ_COMMAND
 * registers the pair as the "get" subcommand.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "cmd/bc/payment_portfolio.hpp"

namespace qz::cmd::bc {

namespace payment_portfolio_user_get {

using cli::FlagKind;

constexpr cli::Flag kPortfolioID{.name = "portfolio-id", .usage = "Payment portfolio ID (numeric)", .required = true};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kPortfolioID, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the users authorized on a payment portfolio.

Required:
  --portfolio-id   Portfolio ID (the platform takes it as a number)

Optional:
  --page           Page number (default 1)
  --page-size      Page size 1-50 (default 10)

The platform refuses Business Centers of the NORMAL type. The caller needs the Finance Manager
or Finance Analyst role on the Business Center.

Example:
  qzcli bc payment-portfolio user get --portfolio-id=123)";

Result<core::Answer<api::bc::ListPortfolioUsersResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Page and PageSize are forwarded exactly as the flags give them; nothing here checks the 1-50
  // page-size range from the help, so out-of-range values reach the API unchanged.
  return api::bc::ListPortfolioUsers(
      s.client,
      {.PaymentPortfolioID = ctx.str(kPortfolioID), .Page = ctx.integer(kPage), .PageSize = ctx.integer(kPageSize)});
}

Status human(const api::bc::ListPortfolioUsersResponse& resp) {
  // The two member pointers tell the shared printer which PortfolioUser fields hold each row's ID
  // and name. The string is the message for a portfolio with no authorized users.
  return printPortfolioMembers(resp.users, &api::bc::PortfolioUser::user_id, &api::bc::PortfolioUser::user_name,
                               resp.page_info, "no users authorized on this portfolio");
}

}  // namespace payment_portfolio_user_get

QZ_COMMAND(paymentPortfolioUserGetCmd, {
    .use = "get",
    .short_help = "List users authorized on a payment portfolio (GET /payment_portfolio/user/get/)",
    .long_help = payment_portfolio_user_get::kLong,
    .flags = payment_portfolio_user_get::kFlags,
    .run = cli::Answered<payment_portfolio_user_get::call, payment_portfolio_user_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
