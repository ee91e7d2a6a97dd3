/*
 * Moves money between a Business Center and one of its ad accounts, or changes the Business
 * Center's credit at the BC level. build checks the amount flags, fixes the request ID and
 * resolves the advertiser ID. It then places the amounts either at the top level of
 * TransferRequest or inside amount_info. cli::Requested sends the request with api::bc::Transfer
 * under the command's own dry-run flag, and human reports the returned transactions.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace transfer {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kTransferType{.name = "transfer-type", .usage = "RECHARGE / REFUND", .required = true};
constexpr cli::Flag kTransferLevel{.name = "transfer-level", .usage = "ADVERTISER (default) / BC"};
// When this flag is empty, build falls back to the session's AdvertiserID.
constexpr cli::Flag kAdvertiserID{.name = "advertiser-id", .usage = "Ad account ID (default: QUAZEL_ADVERTISER_ID, then the credentials file)"};
constexpr cli::Flag kPaymentPortfolioID{.name = "payment-portfolio-id", .usage = "Payment portfolio ID (when the BC's client has several)"};
constexpr cli::Flag kCashAmount{.name = "cash-amount", .kind = FlagKind::Float64, .usage = "Cash amount (credit at the BC level); sent only when given"};
constexpr cli::Flag kGrantAmount{.name = "grant-amount", .kind = FlagKind::Float64, .usage = "Grant (voucher) amount; sent only when given"};
// All three amount flags are read with cli::givenNumber in build. The credit amount has no
// top-level field, which is why it is refused without --use-amount-info.
constexpr cli::Flag kCreditAmount{.name = "credit-amount", .kind = FlagKind::Float64, .usage = "Credit amount; needs --use-amount-info"};
constexpr cli::Flag kUseAmountInfo{.name = "use-amount-info", .kind = FlagKind::Bool, .usage = "Send the given amounts inside amount_info instead of the top-level keys"};
constexpr cli::Flag kRequestID{.name = "request-id", .usage = "Idempotency key (default: current time in nanoseconds)"};
// Declared locally instead of reusing cli::kDryRun; kDry below refers to this flag.
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print the body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kBcID,        &kTransferType, &kTransferLevel, &kAdvertiserID,
                                       &kPaymentPortfolioID, &kCashAmount, &kGrantAmount, &kCreditAmount,
                                       &kUseAmountInfo, &kRequestID,  &kDryRun};

constexpr std::string_view kLong = R"(Move money between a Business Center and one of its ad accounts: recharge an ad account
or take money back from it, or, at the BC level, change the Business Center's credit balance.

Required:
  --bc-id                  Business Center ID
  --transfer-type          RECHARGE or REFUND

Optional:
  --transfer-level         ADVERTISER (the platform's default) or BC; the BC level needs monthly
                           invoicing enabled on the Business Center
  --advertiser-id          Ad account, needed at the ADVERTISER level (this command's own flag;
                           default QUAZEL_ADVERTISER_ID, then the credentials file)
  --payment-portfolio-id   Needed when the Business Center's client has several payment portfolios
  --cash-amount            Cash at the ADVERTISER level, credit at the BC level
  --grant-amount           Grant (voucher) amount; not supported at the BC level
  --credit-amount          Credit amount; works only inside amount_info, so it needs
                           --use-amount-info
  --use-amount-info        Send the given amounts inside the amount_info object
  --request-id             Idempotency key, honoured by the platform for 30 minutes; when left
                           out it is the current time in nanoseconds and is announced on stderr

One of the cash, grant or credit amounts must be given and above 0 (an amount is sent exactly
when its flag is given). The caller needs the Finance Manager role on the Business Center.
Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc transfer --bc-id=7000000000000000001 --advertiser-id=7100000000000000002 \
    --transfer-type=RECHARGE --cash-amount=100)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

Result<api::bc::TransferRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  const bool useAmountInfo = ctx.boolean(kUseAmountInfo);
  // Refused rather than dropped: a transfer must never go out without the amount typed.
  if (ctx.changed(kCreditAmount) && !useAmountInfo)
    return fail("--credit-amount is only sent inside amount_info: add --use-amount-info (or leave --credit-amount out)");
  // EnsureRequestID receives the flag's value, which is empty when the flag is not given. Its
  // single result is the only request_id the request carries.
  const std::string requestID = cli::EnsureRequestID(ctx.str(kRequestID));
  // The advertiser ID is resolved and set whatever the transfer level, so a BC-level transfer
  // still carries it when one is known.
  api::bc::TransferRequest req{
      .bc_id = ctx.str(kBcID),
      .transfer_level = ctx.str(kTransferLevel),
      .advertiser_id = ctx.str(kAdvertiserID).empty() ? s.settings.AdvertiserID : ctx.str(kAdvertiserID),
      .payment_portfolio_id = ctx.str(kPaymentPortfolioID),
      .transfer_type = ctx.str(kTransferType),
      .request_id = requestID};
  // With --use-amount-info, all three amounts go into amount_info and the top-level cash and grant
  // fields are not assigned. Without it, only cash and grant are set at the top level.
  if (useAmountInfo) {
    req.amount_info = api::bc::TransferAmountInfo{.cash_amount = cli::givenNumber(ctx, kCashAmount),
                                                  .grant_amount = cli::givenNumber(ctx, kGrantAmount),
                                                  .credit_amount = cli::givenNumber(ctx, kCreditAmount)};
  } else {
    // Both top-level amounts come from givenNumber, so each one follows whether its own flag was
    // given, independent of the other.
    req.cash_amount = cli::givenNumber(ctx, kCashAmount);
    req.grant_amount = cli::givenNumber(ctx, kGrantAmount);
  }
  return req;
}

// The request is ignored here; the bc and advertiser IDs printed come from the response, so they
// show what the platform reported.
Status human(const api::bc::TransferRequest&, const api::bc::TransferResponse& r) {
  gofmt::errf("transfer ok: bc=%s advertiser=%s\n", r.bc_id, r.advertiser_id);
  // Formats a party as "type/id": ADVERTISER and 7100000000000000002 give
  // "ADVERTISER/7100000000000000002". An absent party gives "-".
  auto party = [](const std::optional<api::bc::TransferParty>& p) {
    return p ? p->account_type + "/" + p->account_id : std::string("-");
  };
  // Prints one stdout line per transaction_infos entry; an empty list leaves only the stderr
  // confirmation.
  for (const auto& t : r.transaction_infos)
    gofmt::outf("%s  type=%s  payee=%s  remitter=%s\n", t.transaction_id, t.transaction_type, party(t.payee_account),
                party(t.remitter_account));
  return {};
}

}  // namespace transfer

QZ_COMMAND(transferCmd, {
    .use = "transfer",
    .short_help = "Process a payment between BC and ad account (POST /bc/transfer/)",
    .long_help = transfer::kLong,
    .flags = transfer::kFlags,
    .run = cli::Requested<transfer::build, api::bc::Transfer, transfer::human, transfer::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
