/*
 * Creates a financial portfolio. build fills an api::bc::CreatePaymentPortfolioRequest with the
 * name, the ad accounts and the optional type, and checks it with Validate(). cli::Requested sends
 * it through api::bc::CreatePaymentPortfolio, with a local --dry-run flag behind kDry. human
 * reports the new portfolio from the response.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace payment_portfolio_create {

using cli::FlagKind;

constexpr cli::Flag kName{.name = "name", .usage = "Portfolio name", .required = true};
constexpr cli::Flag kAdvertiserIDs{.name = "advertiser-ids", .kind = FlagKind::StringSlice, .usage = "Ad accounts to put in the portfolio (1-20)", .required = true};
// Optional: ctx.str's value goes into payment_portfolio_type unchanged. Per the help text, the
// platform creates a SHARED portfolio when the flag is left out.
constexpr cli::Flag kType{.name = "type", .usage = "SHARED (the only type that can be created; the platform's default)"};
// A local dry-run flag, not cli::kDryRun; kDry below refers to this object.
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print the body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kName, &kAdvertiserIDs, &kType, &kDryRun};

constexpr std::string_view kLong = R"(Create a SHARED financial portfolio: its ad accounts draw on pooled funds.

Required:
  --name             Portfolio name
  --advertiser-ids   Ad accounts to link, 1-20. They must belong to the portfolio's customer;
                     one invalid ID fails the whole request.

Optional:
  --type             SHARED. Left out, the platform creates a SHARED portfolio; NON_SHARED
                     portfolios are assigned by the platform itself and cannot be created.

The caller needs the Finance Manager or Finance Analyst role on the Business Center (or is a
Business Center admin, or an admin or operator of standalone ad accounts). Portfolios are a
feature the platform enables per customer. Use --dry-run to print the body and exit.

Example:
  qzcli bc payment-portfolio create --name="EU pool" --advertiser-ids=7100000000000000002,7100000000000000003)";

constexpr cli::DryRunForm kDry{.flag = kDryRun};

Result<api::bc::CreatePaymentPortfolioRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::CreatePaymentPortfolioRequest req{.payment_portfolio_name = ctx.str(kName),
                                            .advertiser_ids = ctx.list(kAdvertiserIDs),
                                            .payment_portfolio_type = ctx.str(kType)};
  // A Validate() failure, such as an out-of-range ID count, is returned through QZ_TRY instead of
  // the request.
  QZ_TRY(req.Validate());
  return req;
}

// The response supplies the ID and type. errf reports both as a confirmation, while io::outln
// prints the bare portfolio ID alone on its line.
Status human(const api::bc::CreatePaymentPortfolioRequest&, const api::bc::CreatePaymentPortfolioResponse& r) {
  gofmt::errf("portfolio created: id=%s type=%s\n", r.payment_portfolio_id, r.payment_portfolio_type);
  io::outln(r.payment_portfolio_id);
  return {};
}

}  // namespace payment_portfolio_create

QZ_COMMAND(paymentPortfolioCreateCmd, {
    .use = "create",
    .short_help = "Create a financial portfolio (POST /payment_portfolio/create/)",
    .long_help = payment_portfolio_create::kLong,
    .flags = payment_portfolio_create::kFlags,
    .run = cli::Requested<payment_portfolio_create::build, api::bc::CreatePaymentPortfolio,
                          payment_portfolio_create::human, payment_portfolio_create::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
