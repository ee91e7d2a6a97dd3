/*
 * Lists the identities tied to a shop and whether each one can be used for Ordala. call sends the
 * session advertiser ID, the store ID and the BC ID to GetIdentity. human prints one row per
 * identity, or a fixed message when the list is empty.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::ordala {

namespace identity_get {

constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (required)", .required = true};
constexpr cli::Flag kBcID{.name = "store-authorized-bc-id", .usage = "Authorized BC ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kStoreID, &kBcID};

constexpr std::string_view kLong = R"(List identities associated with a Quazel Shop, marking Ordala availability.

Required:
  --advertiser-id            Advertiser ID (global flag, also resolves from env/config)
  --store-id                 Quazel Shop ID
  --store-authorized-bc-id   The Business Center authorized to access the Shop

Example:
  qzcli ordala identity-get --store-id=STORE_ID --store-authorized-bc-id=BC_ID)";

Result<core::Answer<api::ordala::IdentityGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The advertiser ID comes first here, unlike GetExclusiveAuthorization, which takes it last.
  return api::ordala::GetIdentity(s.client, s.settings.AdvertiserID, ctx.str(kStoreID), ctx.str(kBcID));
}

Status human(const api::ordala::IdentityGetResponse& resp) {
  return output::PrintList(resp.identity_list, "no identities for this shop", output::NoFooter{},
                           [](const api::ordala::OrdalaIdentity& id) {
                             // Row columns: ID, type, display name cut to 24 characters, product
                             // and live availability, is_running_custom_shop_ads shown as busy,
                             // then unavailable_reason.
                             gofmt::outf("%s  %s  %s  product=%t  live=%t  busy=%t  reason=%s\n", id.identity_id,
                                         id.identity_type, output::Truncate(id.display_name, 24),
                                         id.product_ordala_available, id.live_ordala_available,
                                         id.is_running_custom_shop_ads, id.unavailable_reason);
                           });
}

}  // namespace identity_get

// Registered at the top level of the ordala group as identity-get.
QZ_COMMAND(identityGetCmd, {
    .use = "identity-get",
    .short_help = "List identities for a Ordala campaign (GET /ordala/identity/get/)",
    .long_help = identity_get::kLong,
    .flags = identity_get::kFlags,
    .run = cli::Answered<identity_get::call, identity_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
