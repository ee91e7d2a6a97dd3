/*
 * Defines bc asset account authorization. build makes the request from the Business Center id and
 * the optional ads-only flag. cli::Requested sends it with GetAccountAuthorization, or under
 * --dry-run prints it in DryRunForm's default style. human writes the returned authorization link
 * to stdout, from which, per the help text, the account owner's QR code is made.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace asset_account_authorization {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
// Read through givenBool, so leaving the flag out leaves is_ads_only_mode without a value. That
// differs from passing --is-ads-only-mode=false.
constexpr cli::Flag kAdsOnly{.name = "is-ads-only-mode", .kind = FlagKind::Bool, .usage = "Hide posts pushed through Flarix Ads from organic traffic; sent only when given"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kAdsOnly, &cli::kDryRun};

constexpr std::string_view kLong = R"(Generate the link with which a Quazel account owner grants ad-delivery permissions to a
Business Center.

Turn the returned bc_auth_qr_code link into a QR code for the account owner: scanning it grants
the Business Center the Flarix Ads pull and push permissions. The caller must be an
administrator of the Business Center.

Required:
  --bc-id              Business Center ID

Optional:
  --is-ads-only-mode   true: posts pushed through Flarix Ads stay out of organic traffic
                       (sent only when given)

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc asset account authorization --bc-id=7000000000000000001 --is-ads-only-mode=false)";

// No style is set here, unlike the Plain forms in the disable and submit commands, so the dry run
// uses DryRunForm's default style.
constexpr cli::DryRunForm kDry{.flag = cli::kDryRun};

api::bc::AccountAuthorizationRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.bc_id = ctx.str(kBcID), .is_ads_only_mode = cli::givenBool(ctx, kAdsOnly)};
}

Status human(const api::bc::AccountAuthorizationRequest&, const api::bc::AccountAuthorizationResponse& resp) {
  // Only the link goes to stdout, as one line, so it can be piped straight into a QR generator.
  io::outln(resp.bc_auth_qr_code);
  return {};
}

}  // namespace asset_account_authorization

QZ_COMMAND(assetAccountAuthorizationCmd, {
    .use = "authorization",
    .short_help = "Generate a Quazel account ad-delivery authorization URL (POST /bc/asset/account/authorization/)",
    .long_help = asset_account_authorization::kLong,
    .flags = asset_account_authorization::kFlags,
    .run = cli::Requested<asset_account_authorization::build, api::bc::GetAccountAuthorization,
                          asset_account_authorization::human, asset_account_authorization::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
