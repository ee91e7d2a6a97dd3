#include "api/term/term.hpp"
#include "cmd/term/term.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::term {

namespace confirm {

constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print body and exit without calling Quazel"};
constexpr const cli::Flag* kFlags[] = {&kTermType, &kDryRun};

constexpr std::string_view kLong = R"(Sign the agreement for a feature, e.g. Lead Generation Ads.
After signing, verify the signed status with 'qzcli term check'.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from QUAZEL_ADVERTISER_ID or the config)
  --term-type       Type of agreement. Documented enum: LeadAds.

Optional:
  --dry-run         Print the body and exit without calling Quazel

Examples:
  qzcli term confirm --advertiser-id=ADVERTISER_ID --term-type=LeadAds --dry-run
  qzcli term confirm --advertiser-id=ADVERTISER_ID --term-type=LeadAds)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const api::term::ConfirmRequest req{.advertiser_id = s.settings.AdvertiserID, .term_type = ctx.str(kTermType)};
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunPlain, req);
  QZ_TRY_ASSIGN(auto answer, api::term::Confirm(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("OK: signed %s for advertiser %s\n", req.term_type, req.advertiser_id);
  return {};
}

}  // namespace confirm

QZ_COMMAND(confirmCmd, {
    .use = "confirm",
    .short_help = "Sign the agreement for a feature (POST /term/confirm/)",
    .long_help = confirm::kLong,
    .flags = confirm::kFlags,
    .run = confirm::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::term
