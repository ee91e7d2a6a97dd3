/*
 * Defines `identity delete`, which sends the advertiser id, identity id and identity type through
 * cli::Requested with api::identity::Delete. The type flag is optional, and build fills in
 * api::identity::kCustomizedUser when it is empty. human prints only fields of the request and
 * ignores the answer body.
 */
#include "api/identity/identity.hpp"
#include "cli/runtime.hpp"
#include "cmd/identity/identity.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::identity {

namespace delete_ {

// Declared locally rather than reusing the shared kIdentityID. It has the same flag name and
// required mark, but usage text specific to delete.
constexpr cli::Flag kDeleteIdentityID{.name = "identity-id", .usage = "REQUIRED. Identity ID to delete",
                                      .required = true};
constexpr cli::Flag kIdentityType{.name = "identity-type", .usage = "Identity type (defaults to CUSTOMIZED_USER)"};
constexpr const cli::Flag* kFlags[] = {&kDeleteIdentityID, &kIdentityType, &kDryRun};

constexpr std::string_view kLong = R"(Delete a CUSTOMIZED_USER identity. Destructive: there is no undo.

To "edit" an identity, delete it and create a new one ('qzcli identity create').

Quazel currently supports only CUSTOMIZED_USER as identity_type, which is the default
applied here. The value is not enforced locally, so --identity-type can send another
type should Quazel accept more.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --identity-id     Identity ID to delete
Optional:
  --identity-type   Identity type (default CUSTOMIZED_USER)
  --dry-run         Print the body and exit

Example:
  qzcli identity delete --identity-id=I)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

api::identity::DeleteRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  std::string type = ctx.str(kIdentityType);
  // An empty value, whether the flag is unset or passed as --identity-type=, becomes the
  // CUSTOMIZED_USER default. Any other string is sent unchanged.
  if (type.empty()) type = api::identity::kCustomizedUser;
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .identity_id = ctx.str(kDeleteIdentityID),
      .identity_type = std::move(type),
  };
}

// Echoes the request, so the printed type is the one after defaulting, not necessarily what was
// typed.
Status human(const api::identity::DeleteRequest& req, const api::identity::DeleteResponse&) {
  gofmt::outf("deleted  %s  (%s)\n", req.identity_id, req.identity_type);
  return {};
}

}  // namespace delete_

QZ_COMMAND(deleteCmd, {
    .use = "delete",
    .short_help = "Delete a CUSTOMIZED_USER identity (POST /identity/delete/)",
    .long_help = delete_::kLong,
    .flags = delete_::kFlags,
    .run = cli::Requested<delete_::build, api::identity::Delete, delete_::human, delete_::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::identity
