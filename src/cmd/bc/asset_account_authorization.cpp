#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace asset_account_authorization {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::bc::AccountAuthorizationRequest req{.bc_id = ctx.str(kBcID), .is_ads_only_mode = cli::givenBool(ctx, kAdsOnly)};
  if (ctx.boolean(cli::kDryRun)) return cli::dryRunRecord(cli::kDryRunBody, req);
  QZ_TRY_ASSIGN(auto answer, api::bc::GetAccountAuthorization(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  io::outln(answer.response.bc_auth_qr_code);
  return {};
}

}  // namespace asset_account_authorization

QZ_COMMAND(assetAccountAuthorizationCmd, {
    .use = "authorization",
    .short_help = "Generate a Quazel account ad-delivery authorization URL (POST /bc/asset/account/authorization/)",
    .long_help = asset_account_authorization::kLong,
    .flags = asset_account_authorization::kFlags,
    .run = asset_account_authorization::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
