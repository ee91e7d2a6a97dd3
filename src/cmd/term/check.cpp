/*
 * Implements 'term check', which asks whether the advertiser has signed the agreement of one term
 * type. call builds the request from the session's advertiser ID and the shared --term-type flag,
 * then passes it to api::term::Check. human prints the outcome as one tab-separated line.
 */
#include "api/term/term.hpp"
#include "cmd/term/term.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::term {

namespace check {

constexpr const cli::Flag* kFlags[] = {&kTermType};

constexpr std::string_view kLong = R"(Check whether the agreement of a given term type has been signed by the advertiser.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from QUAZEL_ADVERTISER_ID or the config)
  --term-type       Type of agreement. Documented enum: LeadAds.

Example:
  qzcli term check --advertiser-id=ADVERTISER_ID --term-type=LeadAds)";

Result<core::Answer<api::term::CheckResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::term::Check(s.client, {.AdvertiserID = s.settings.AdvertiserID, .TermType = ctx.str(kTermType)});
}

// Takes the context as well as the answer because the response carries only the confirmed flag.
// The term type is echoed from the flag, e.g. "LeadAds\tconfirmed=true".
Status human(const cli::Ctx& ctx, const api::term::CheckResponse& resp) {
  gofmt::outf("%s\tconfirmed=%v\n", ctx.str(kTermType), resp.confirmed);
  return {};
}

}  // namespace check

QZ_COMMAND(checkCmd, {
    .use = "check",
    .short_help = "Check the signed status of an agreement (GET /term/check/)",
    .long_help = check::kLong,
    .flags = check::kFlags,
    .run = cli::Answered<check::call, check::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::term
