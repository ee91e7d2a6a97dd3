/*
 * Fetches one creator marketplace account's details and prints them on a single line. call sends
 * only the account ID from --qzo-qcm-account-id to GetOauth2Info. human formats the name, country,
 * time zone and business verification status.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace oauth2_info {

constexpr const cli::Flag* kFlags[] = {&kAccountID};

constexpr std::string_view kLong = R"(Get the details of a QZO Creator Marketplace account: its name, time zone,
country and business verification status.

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)

Example:
  qzcli qzo oauth2 info --qzo-qcm-account-id=123)";

Result<core::Answer<api::qzo::Oauth2InfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::qzo::GetOauth2Info(s.client, {.QZOQCMAccountID = ctx.str(kAccountID)});
}

Status human(const api::qzo::Oauth2InfoResponse& r) {
  // The account ID and name come first, two spaces apart, then key=value pairs. An account 123
  // named Acme prints 123  Acme  country= and so on.
  gofmt::outf("%s  %s  country=%s  tz=%s  business_verification=%s\n", r.qzo_qcm_account_id, r.account_name,
              r.country, r.timezone, r.business_verification_status);
  return {};
}

}  // namespace oauth2_info

QZ_COMMAND(oauth2InfoCmd, {
    .use = "info",
    .short_help = "Get the details of a QZO Creator Marketplace account (GET /qzo/oauth2/info/)",
    .long_help = oauth2_info::kLong,
    .flags = oauth2_info::kFlags,
    .run = cli::Answered<oauth2_info::call, oauth2_info::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
