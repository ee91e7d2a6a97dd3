/*
 * Defines `showcase identity-get`, which lists the identities with Showcase permission under the
 * advertiser. It has no flags of its own: call builds the request from the session's advertiser ID
 * alone. human prints one line per identity, adding the authorizing business center when there is
 * one.
 */
#include "api/showcase/showcase.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::showcase {

namespace identity_get {

constexpr std::string_view kLong = R"(List the identities with Showcase permission under an ad account.

Only identities returned here can be used to create Video Shopping Ads with products
from a Showcase. See the Quazel Marketing API documentation for the full set of steps.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)

Response: identity_list[] with
  identity_id                 Identity ID
  identity_type               QZ_USER or BC_AUTH_QZ
  identity_authorized_bc_id   Business Center that authorized the identity (BC_AUTH_QZ only)

Examples:
  qzcli showcase identity-get
  qzcli showcase identity-get --advertiser-id=123)";

// ctx is unused because the advertiser ID from the settings is the only input.
Result<core::Answer<api::showcase::IdentityGetResponse>> call(cli::Ctx&, cli::Session& s) {
  return api::showcase::GetIdentity(s.client, {.AdvertiserID = s.settings.AdvertiserID});
}

Status human(const api::showcase::IdentityGetResponse& resp) {
  for (const auto& id : resp.identity_list) {
    // The bc= part appears only when identity_authorized_bc_id is non-empty, which per the long
    // help is the BC_AUTH_QZ case. Example: "111  BC_AUTH_QZ  bc=222" versus "111  QZ_USER".
    if (!id.identity_authorized_bc_id.empty())
      gofmt::outf("%s  %s  bc=%s\n", id.identity_id, id.identity_type, id.identity_authorized_bc_id);
    else
      gofmt::outf("%s  %s\n", id.identity_id, id.identity_type);
  }
  return {};
}

}  // namespace identity_get

// The command has no .flags entry because it adds no flags beyond the global ones.
QZ_COMMAND(identityGetCmd, {
    .use = "identity-get",
    .short_help = "List identities with Showcase permission (GET /showcase/identity/get/)",
    .long_help = identity_get::kLong,
    .run = cli::Answered<identity_get::call, identity_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::showcase
