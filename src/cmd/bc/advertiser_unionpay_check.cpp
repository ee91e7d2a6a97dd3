/*
 * Defines bc advertiser unionpay-info check. call sends the license number to
 * CheckAdvertiserUnionpayInfo, and human prints whether UnionPay verification is required.
 * cli::Answered binds call and human as the command's run.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace advertiser_unionpay_check {

using cli::FlagKind;

constexpr cli::Flag kLicenseNo{.name = "license-no", .usage = "Business license number", .required = true};
constexpr const cli::Flag* kFlags[] = {&kLicenseNo};

constexpr std::string_view kLong = R"(Check whether a business license needs UnionPay verification.

When the answer's unionpay_verification_required is true, submit the verification with
'qzcli bc advertiser unionpay-info submit'.

Required:
  --license-no   Business license number

Example:
  qzcli bc advertiser unionpay-info check --license-no=91110000000000000X)";

Result<core::Answer<api::bc::AdvertiserUnionpayCheckResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The request carries only the license number; neither the session's advertiser nor any Business
  // Center is sent.
  return api::bc::CheckAdvertiserUnionpayInfo(s.client, {.LicenseNo = ctx.str(kLicenseNo)});
}

Status human(const api::bc::AdvertiserUnionpayCheckResponse& resp) {
  // %t prints the bool as true or false, so the output is a single key=value line.
  gofmt::outf("unionpay_verification_required=%t\n", resp.unionpay_verification_required);
  return {};
}

}  // namespace advertiser_unionpay_check

QZ_COMMAND(advertiserUnionpayInfoCheckCmd, {
    .use = "check",
    .short_help = "Check whether UnionPay verification is required for a business license (GET /bc/advertiser/unionpay_info/check/)",
    .long_help = advertiser_unionpay_check::kLong,
    .flags = advertiser_unionpay_check::kFlags,
    .run = cli::Answered<advertiser_unionpay_check::call, advertiser_unionpay_check::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
