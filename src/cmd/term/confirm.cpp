/*
 * Implements 'term confirm', which signs the agreement of one term type for the session's
 * advertiser. build assembles a ConfirmRequest from the advertiser ID and --term-type.
 * cli::Requested combines it with api::term::Confirm, the human printer and kDry. kDry ties the
 * --dry-run flag to the plain dry-run banner.
 */
#include "api/term/term.hpp"
#include "cmd/term/term.hpp"
#include "core/gofmt.hpp"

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

constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

api::term::ConfirmRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {.advertiser_id = s.settings.AdvertiserID, .term_type = ctx.str(kTermType)};
}

// The response is left unnamed and unused: the confirmation line is built entirely from the
// request, so it reports what was sent, e.g. "OK: signed LeadAds for advertiser 123".
Status human(const api::term::ConfirmRequest& req, const api::term::ConfirmResponse&) {
  gofmt::outf("OK: signed %s for advertiser %s\n", req.term_type, req.advertiser_id);
  return {};
}

}  // namespace confirm

QZ_COMMAND(confirmCmd, {
    .use = "confirm",
    .short_help = "Sign the agreement for a feature (POST /term/confirm/)",
    .long_help = confirm::kLong,
    .flags = confirm::kFlags,
    .run = cli::Requested<confirm::build, api::term::Confirm, confirm::human, confirm::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::term
