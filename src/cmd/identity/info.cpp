/*
 * Implements `identity info`. call fails if no advertiser id has been resolved. Otherwise it
 * passes that id and the three flag values to api::identity::GetInfo and returns the result.
 * cli::Answered hands the decoded InfoResponse to human, which prints a one-line view.
 */
#include "api/identity/identity.hpp"
#include "cli/runtime.hpp"
#include "cmd/identity/identity.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::identity {

namespace info {

// Required here, while list treats the same flag name as an optional filter.
constexpr cli::Flag kIdentityType{.name = "identity-type",
                                  .usage = "REQUIRED. CUSTOMIZED_USER / AUTH_CODE / QZ_USER / BC_AUTH_QZ",
                                  .required = true};
// kIdentityAuthorizedBcID is accepted with any type; nothing here checks it against BC_AUTH_QZ.
constexpr const cli::Flag* kFlags[] = {&kIdentityID, &kIdentityType, &kIdentityAuthorizedBcID};

constexpr std::string_view kLong = R"(Look up one identity by its id and type: display name, username, avatar,
availability and what it may do (push/pull videos, live ads, messages).

Use it to check the identity id that goes into creative_info.identity_id of
'qzcli auvana ad create'.

Required:
  --identity-id     Identity ID
  --identity-type   CUSTOMIZED_USER / AUTH_CODE / QZ_USER / BC_AUTH_QZ
Optional:
  --identity-authorized-bc-id   Required when --identity-type=BC_AUTH_QZ

Examples:
  qzcli identity info --identity-id=I --identity-type=QZ_USER
  qzcli identity info --identity-id=I --identity-type=BC_AUTH_QZ --identity-authorized-bc-id=B)";

Result<core::Answer<api::identity::InfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Fails before any request when the advertiser id is empty. The required flags are not rechecked
  // in this function.
  if (s.settings.AdvertiserID.empty()) return fail("advertiser_id is required");
  return api::identity::GetInfo(s.client, {
                                              .AdvertiserID = s.settings.AdvertiserID,
                                              .IdentityID = ctx.str(kIdentityID),
                                              .IdentityType = ctx.str(kIdentityType),
                                              .IdentityAuthorizedBcID = ctx.str(kIdentityAuthorizedBcID),
                                          });
}

// Prints one row from identity_info: id, type, @username, quoted display name, availability, and
// is_gpppa rendered with %v.
Status human(const api::identity::InfoResponse& resp) {
  const auto& i = resp.identity_info;
  gofmt::outf("%s  %s  @%s  %q  status=%s  is_gpppa=%v\n", i.identity_id, i.identity_type, i.username,
              i.display_name, i.available_status, i.is_gpppa);
  return {};
}

}  // namespace info

QZ_COMMAND(infoCmd, {
    .use = "info",
    .short_help = "Get details of a single identity (GET /identity/info/)",
    .long_help = info::kLong,
    .flags = info::kFlags,
    .run = cli::Answered<info::call, info::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::identity
