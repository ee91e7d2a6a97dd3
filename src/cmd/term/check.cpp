#include "api/term/term.hpp"
#include "cmd/term/term.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::term {

namespace check {

constexpr const cli::Flag* kFlags[] = {&kTermType};

constexpr std::string_view kLong = R"(Check whether the agreement of a given term type has been signed by the advertiser.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from QUAZEL_ADVERTISER_ID or the config)
  --term-type       Type of agreement. Documented enum: LeadAds.

Example:
  qzcli term check --advertiser-id=ADVERTISER_ID --term-type=LeadAds)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewAdvertiserClient(ctx));
  const std::string& termType = ctx.str(kTermType);
  QZ_TRY_ASSIGN(auto answer,
                api::term::Check(s.client, {.AdvertiserID = s.settings.AdvertiserID, .TermType = termType}));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("%s\tconfirmed=%v\n", termType, answer.response.confirmed);
  return {};
}

}  // namespace check

QZ_COMMAND(checkCmd, {
    .use = "check",
    .short_help = "Check the signed status of an agreement (GET /term/check/)",
    .long_help = check::kLong,
    .flags = check::kFlags,
    .run = check::run,
});

}  // namespace qz::cmd::term
