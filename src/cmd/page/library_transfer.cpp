/*
 * Moves the leads of an ad account into a new form library in a business center. build resolves
 * the ad account, reads --bc-id and fills request_id through cli::EnsureRequestID. cli::Requested
 * then runs TransferLibrary, with kDry supplying the dry-run option. human prints the new
 * library_id on stdout.
 */
#include "api/page/page.hpp"
#include "cmd/page/page.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::page {

namespace library_transfer {

// Not marked required, because adAccount can fill an empty value from the session.
constexpr cli::Flag kAdAccountID{.name = "ad-account-id",
                                 .usage = "Advertiser ID (required); falls back to global --advertiser-id"};
constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID (required)", .required = true};
// Passing the key from an earlier run lets a retry reuse it instead of getting a fresh time-based
// one.
constexpr cli::Flag kRequestID{.name = "request-id",
                               .usage = "Idempotency key; generated from the current time in nanoseconds when empty"};
constexpr const cli::Flag* kFlags[] = {&kAdAccountID, &kBcID, &kRequestID, &kDryRun};

constexpr std::string_view kLong = R"(Migrate leads from an ad account to a Business Center.

A new form library is created in the BC to hold the migrated leads.

Required:
  --ad-account-id   The advertiser that owns the leads now; falls back to global --advertiser-id
  --bc-id           The destination Business Center

Optional:
  --request-id      Idempotency key; when omitted it is generated from the current time in
                    nanoseconds and printed on stderr, so that a retry can reuse it

Use --dry-run to preview the JSON body without calling the API.

Example:
  qzcli page library transfer --ad-account-id=7100000000000000002 --bc-id=7000000000000000001)";

api::page::LibraryTransferRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // An explicit --request-id is passed through unchanged. An empty one is replaced, per the flag
  // usage, by one built from the current time.
  return {.advertiser_id = adAccount(ctx, kAdAccountID, s),
          .bc_id = ctx.str(kBcID),
          .request_id = cli::EnsureRequestID(ctx.str(kRequestID))};
}

Status human(const api::page::LibraryTransferRequest&, const api::page::LibraryTransferResponse& resp) {
  // Only the new library's ID is printed, on stdout, so it is the single value a script needs to
  // capture.
  gofmt::outf("library_id=%s\n", resp.library_id);
  return {};
}

}  // namespace library_transfer

QZ_COMMAND(libraryTransferCmd, {
    .use = "transfer",
    .short_help = "Migrate leads from an ad account to a BC (POST /page/library/transfer/)",
    .long_help = library_transfer::kLong,
    .flags = library_transfer::kFlags,
    .run = cli::Requested<library_transfer::build, api::page::TransferLibrary, library_transfer::human, kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::page
