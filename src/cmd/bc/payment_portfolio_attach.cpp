/*
 * Attaches more ad accounts to an existing SHARED portfolio. build turns the flags into an
 * api::bc::AttachPaymentPortfolioRequest and checks it with Validate(), and cli::Requested sends
 * it through api::bc::AttachPaymentPortfolioAdvertisers with kDry for --dry-run. human reports the
 * count from the request and prints a follow-up list command for checking the result.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace payment_portfolio_attach {

using cli::FlagKind;

constexpr cli::Flag kPortfolioID{.name = "portfolio-id", .usage = "SHARED portfolio ID", .required = true};
constexpr cli::Flag kAdvertiserIDs{.name = "advertiser-ids", .kind = FlagKind::StringSlice, .usage = "Ad accounts to attach (1-20)", .required = true};
// This command defines its own dry-run Bool flag instead of using cli::kDryRun. kDry refers to
// this object, so kFlags must list this same flag for the dry run to be reachable.
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print the body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kPortfolioID, &kAdvertiserIDs, &kDryRun};

constexpr std::string_view kLong = R"(Attach further ad accounts to an existing SHARED financial portfolio (NON_SHARED
portfolios refuse it).

Required:
  --portfolio-id     Portfolio ID (see 'qzcli bc payment-portfolio list')
  --advertiser-ids   Ad accounts to attach, 1-20. They must belong to the portfolio's customer;
                     one invalid ID fails the whole request.

The caller needs the Finance Manager or Finance Analyst role on the Business Center (or is a
Business Center admin, or an admin or operator of standalone ad accounts). Use --dry-run to
print the body and exit without calling the API.

Example:
  qzcli bc payment-portfolio attach --portfolio-id=123 --advertiser-ids=7100000000000000004)";

// With no .show, the dry run prints the runner's default form of the request.
constexpr cli::DryRunForm kDry{.flag = kDryRun};

Result<api::bc::AttachPaymentPortfolioRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::AttachPaymentPortfolioRequest req{.payment_portfolio_id = ctx.str(kPortfolioID),
                                            .advertiser_ids = ctx.list(kAdvertiserIDs)};
  // The 1-20 range and any other checks live in Validate(); a failure returns through QZ_TRY
  // before any call.
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::bc::AttachPaymentPortfolioRequest& req) {
  io::errln("OK");
  // The count comes from the request, e.g. --advertiser-ids=1,2,3 prints "attached 3
  // advertiser(s)", not from a server tally.
  gofmt::outf("attached %d advertiser(s) to portfolio %s\n", req.advertiser_ids.size(), req.payment_portfolio_id);
  // The portfolio ID is filled in, but the BC ID stays as the <BC> placeholder because this
  // request carries no Business Center.
  gofmt::errf("verify with: qzcli bc payment-portfolio list --bc-id=<BC> --payment-portfolio-ids=%s\n",
              req.payment_portfolio_id);
  return {};
}

}  // namespace payment_portfolio_attach

QZ_COMMAND(paymentPortfolioAttachCmd, {
    .use = "attach",
    .short_help = "Attach advertiser accounts to an existing SHARED portfolio (POST /payment_portfolio/advertiser/update/)",
    .long_help = payment_portfolio_attach::kLong,
    .flags = payment_portfolio_attach::kFlags,
    .run = cli::Requested<payment_portfolio_attach::build, api::bc::AttachPaymentPortfolioAdvertisers,
                          payment_portfolio_attach::human, payment_portfolio_attach::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
