/*
 * Checks whether an identity or SPU is in use by enabled Shopping Ads. call forwards the session
 * advertiser ID, the store ID, the asset type and the --asset-ids list to
 * ListOccupiedCustomShopAds. human prints each ad that occupies the asset. An empty answer prints
 * the message that the asset is not occupied.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::ordala {

namespace occupied_custom_shop_ads_list {

constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (required)", .required = true};
constexpr cli::Flag kAssetType{.name = "occupied-asset-type",
                               .usage = "IDENTITY_QZ_USER / IDENTITY_BC_AUTH_QZ / IDENTITY_QZS_QZ / SPU (required)",
                               .required = true};
// The help text caps this at one value; call forwards the parsed list as it stands and does not
// count its values.
constexpr cli::Flag kAssetIDs{.name = "asset-ids", .kind = cli::FlagKind::StringSlice,
                              .usage = "Asset IDs (required, max size 1)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kStoreID, &kAssetType, &kAssetIDs};

constexpr std::string_view kLong = R"(Check whether an identity or SPU is currently used by enabled Video / Product /
Live Shopping Ads.

Required:
  --advertiser-id         Advertiser ID (global flag, also resolves from env/config)
  --store-id              Quazel Shop ID
  --occupied-asset-type   IDENTITY_QZ_USER / IDENTITY_BC_AUTH_QZ / IDENTITY_QZS_QZ / SPU
  --asset-ids             The single asset ID to check (max size 1)

Example:
  qzcli ordala occupied-custom-shop-ads-list --store-id=STORE_ID --occupied-asset-type=SPU --asset-ids=SPU_ID)";

Result<core::Answer<api::ordala::OccupiedCustomShopAdsListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Positional order is advertiser, store, asset type, then asset IDs, and only the store ID,
  // asset type and asset IDs come from this command's flags.
  return api::ordala::ListOccupiedCustomShopAds(s.client, s.settings.AdvertiserID, ctx.str(kStoreID),
                                                ctx.str(kAssetType), ctx.list(kAssetIDs));
}

Status human(const api::ordala::OccupiedCustomShopAdsListResponse& resp) {
  return output::PrintList(resp.occupied_custom_shop_ads, "asset is not occupied by any Shopping Ads",
                           output::NoFooter{}, [](const api::ordala::OccupiedCustomShopAd& a) {
                             // Each occupying ad prints its advertiser, campaign, ad group and ad
                             // IDs, plus create_time as returned.
                             gofmt::outf("advertiser=%s  campaign=%s  adgroup=%s  ad=%s  created=%s\n",
                                         a.advertiser_id, a.campaign_id, a.adgroup_id, a.ad_id, a.create_time);
                           });
}

}  // namespace occupied_custom_shop_ads_list

QZ_COMMAND(occupiedCustomShopAdsListCmd, {
    .use = "occupied-custom-shop-ads-list",
    .short_help = "Check identity / SPU occupancy in Shopping Ads (GET /ordala/occupied_custom_shop_ads/list/)",
    .long_help = occupied_custom_shop_ads_list::kLong,
    .flags = occupied_custom_shop_ads_list::kFlags,
    .run = cli::Answered<occupied_custom_shop_ads_list::call, occupied_custom_shop_ads_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
