/*
 * Lists the creator marketplace account IDs that have authorized a developer app. call puts the
 * required app ID and secret into the request for GetOauth2QCM. human prints each returned ID on
 * its own line, so the output can feed --qzo-qcm-account-id of the other qzo commands.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace oauth2_qcm {

constexpr cli::Flag kAppID{.name = "app-id", .usage = "Developer app ID (the app's basic information)", .required = true};
constexpr cli::Flag kSecret{
    .name = "secret", .usage = "Developer app secret (the app's basic information)", .required = true};
// Only these two flags exist here; the marketplace token itself comes from the token sources the
// help lists.
constexpr const cli::Flag* kFlags[] = {&kAppID, &kSecret};

constexpr std::string_view kLong = R"(List the QZO Creator Marketplace accounts that authorized your developer app.

Token: an access token authorized by a creator marketplace account (--token,
QUAZEL_ACCESS_TOKEN or the credentials file).

Required:
  --app-id   Developer app ID, from the app's basic information
  --secret   Developer app secret, from the app's basic information (never printed in clear)

Each account ID feeds --qzo-qcm-account-id of the other qzo commands.

Example:
  qzcli qzo oauth2 qcm --app-id=7000000000000000000 --secret=...)";

Result<core::Answer<api::qzo::Oauth2QCMResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qzo::Oauth2QCMRequest req{.AppID = ctx.str(kAppID), .Secret = ctx.str(kSecret)};
  return api::qzo::GetOauth2QCM(s.client, req);
}

Status human(const api::qzo::Oauth2QCMResponse& resp) {
  const auto& ids = resp.qzo_qcm_account_ids;
  // No IDs is not an error: a message is written with errln and the status stays empty.
  if (ids.empty()) {
    io::errln("no authorized QZO Creator Marketplace accounts for this app");
    return {};
  }
  // Prints bare IDs, one per line, with no other columns.
  for (const auto& id : ids) io::outln(id);
  return {};
}

}  // namespace oauth2_qcm

QZ_COMMAND(oauth2QcmCmd, {
    .use = "qcm",
    .short_help =
        "List QZO Creator Marketplace accounts that authorized your developer app (GET /qzo/oauth2/qcm/)",
    .long_help = oauth2_qcm::kLong,
    .flags = oauth2_qcm::kFlags,
    .run = cli::Answered<oauth2_qcm::call, oauth2_qcm::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
