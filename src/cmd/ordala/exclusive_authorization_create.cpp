/*
 * Grants the ad account exclusive authorization for one shop. build copies --store-id,
 * --store-authorized-bc-id and the session's advertiser ID into the request, and
 * CreateExclusiveAuthorization sends it through cli::Requested. human confirms with values taken
 * from the request and does not read the response. --dry-run is bound to the plain dry-run form.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::ordala {

namespace exclusive_authorization_create {

constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (required)", .required = true};
constexpr cli::Flag kBcID{.name = "store-authorized-bc-id", .usage = "Owner BC ID (required)", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                            .usage = "Print request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kStoreID, &kBcID, &kDryRun};

constexpr std::string_view kLong = R"(Authorize the ad account to create Ordala Campaigns for a specific Quazel Shop.

Each Quazel Shop can be exclusively authorized to only ONE ad account at a time.
Calling this endpoint means you agree to Quazel's Ordala guidelines.

Required:
  --advertiser-id            Advertiser ID (global flag, also resolves from env/config)
  --store-id                 Quazel Shop ID
  --store-authorized-bc-id   The BC that owns the Shop (is_owner_bc must be true)

Response 'data' is empty {}; success is signalled by the absence of an error.

Use --dry-run to print the request body without calling the API.

Example:
  qzcli ordala exclusive-authorization create --store-id=STORE_ID --store-authorized-bc-id=BC_ID --dry-run)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

// Returns the request itself rather than a Result, because build checks nothing and cannot fail.
// The designators follow the request's declared member order, which here puts advertiser_id last,
// so reordering them breaks the build.
api::ordala::ExclusiveAuthorizationCreateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .store_id = ctx.str(kStoreID),
      .store_authorized_bc_id = ctx.str(kBcID),
      .advertiser_id = s.settings.AdvertiserID,
  };
}

Status human(const api::ordala::ExclusiveAuthorizationCreateRequest& req,
             const api::ordala::ExclusiveAuthorizationCreateResponse&) {
  // Both values come from the request, e.g. "exclusive authorization granted: advertiser=A
  // store=S".
  gofmt::errf("exclusive authorization granted: advertiser=%s store=%s\n", req.advertiser_id, req.store_id);
  return {};
}

}  // namespace exclusive_authorization_create

QZ_COMMAND(exclusiveAuthorizationCreateCmd, {
    .use = "create",
    .short_help =
        "Grant ad account exclusive Ordala authorization for a Quazel Shop (POST /ordala/exclusive_authorization/create/)",
    .long_help = exclusive_authorization_create::kLong,
    .flags = exclusive_authorization_create::kFlags,
    .run = cli::Requested<exclusive_authorization_create::build, api::ordala::CreateExclusiveAuthorization,
                          exclusive_authorization_create::human, exclusive_authorization_create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
