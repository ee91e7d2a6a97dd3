/*
 * Reports whether the ad account holds exclusive authorization for a shop. call passes the store
 * ID, the BC ID and the session advertiser ID to GetExclusiveAuthorization, and human prints the
 * single response object on one line.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::ordala {

namespace exclusive_authorization_get {

constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (required)", .required = true};
constexpr cli::Flag kBcID{.name = "store-authorized-bc-id", .usage = "BC ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kStoreID, &kBcID};

constexpr std::string_view kLong = R"(Check whether the ad account is exclusively authorized to create Ordala
Campaigns for a specific Quazel Shop.

Required:
  --advertiser-id            Advertiser ID (global flag, also resolves from env/config)
  --store-id                 Quazel Shop ID
  --store-authorized-bc-id   The BC that is authorized to access the Shop

authorization_status:
  EFFECTIVE      The ad account is exclusively authorized now
  INEFFECTIVE    It was authorized before; the authorization has been cancelled since
  UNAUTHORIZED   It was never authorized (advertiser name and status are then absent)

Example:
  qzcli ordala exclusive-authorization get --store-id=STORE_ID --store-authorized-bc-id=BC_ID)";

Result<core::Answer<api::ordala::ExclusiveAuthorizationGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Arguments are positional in the order store, BC, advertiser, unlike GetIdentity, which takes
  // the advertiser first. Any argument added here has to be placed by position.
  return api::ordala::GetExclusiveAuthorization(s.client, ctx.str(kStoreID), ctx.str(kBcID), s.settings.AdvertiserID);
}

Status human(const api::ordala::ExclusiveAuthorizationGetResponse& r) {
  // All six fields are printed whatever the status is; for UNAUTHORIZED the advertiser name and
  // status columns show whatever the response holds for those absent values.
  gofmt::outf("advertiser=%s  store=%s  status=%s  advertiser_name=%s  advertiser_status=%s  identity=%s\n",
              r.advertiser_id, r.store_id, r.authorization_status, r.advertiser_name, r.advertiser_status,
              r.identity_id);
  return {};
}

}  // namespace exclusive_authorization_get

QZ_COMMAND(exclusiveAuthorizationGetCmd, {
    .use = "get",
    .short_help = "Get Quazel Shop exclusive Ordala authorization status (GET /ordala/exclusive_authorization/get/)",
    .long_help = exclusive_authorization_get::kLong,
    .flags = exclusive_authorization_get::kFlags,
    .run = cli::Answered<exclusive_authorization_get::call, exclusive_authorization_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
