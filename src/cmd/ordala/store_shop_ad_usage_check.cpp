/*
 * Asks whether one shop is tied up in running shopping ads and whether it may back a campaign that
 * promotes all products. call forwards the advertiser ID and --store-id to CheckShopAdUsage. human
 * prints both boolean answers on a single stdout line, with no empty case to handle.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::ordala {

namespace store_shop_ad_usage_check {

constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kStoreID};

constexpr std::string_view kLong = R"(Check whether a Quazel Shop is currently used by enabled Video / Product Shopping
Ads, and whether it can be used to create Product Ordala Campaigns that promote all products.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)
  --store-id        Quazel Shop ID

Example:
  qzcli ordala store shop-ad-usage-check --store-id=STORE_ID)";

Result<core::Answer<api::ordala::ShopAdUsageCheckResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // This call takes positional arguments, unlike the designated-initializer params structs used by
  // most commands here.
  return api::ordala::CheckShopAdUsage(s.client, s.settings.AdvertiserID, ctx.str(kStoreID));
}

Status human(const api::ordala::ShopAdUsageCheckResponse& resp) {
  // The output is always exactly one line of key=value pairs, so it can be split without any list
  // handling.
  gofmt::outf("promote_all_products_allowed=%t  is_running_custom_shop_ads=%t\n", resp.promote_all_products_allowed,
              resp.is_running_custom_shop_ads);
  return {};
}

}  // namespace store_shop_ad_usage_check

QZ_COMMAND(storeShopAdUsageCheckCmd, {
    .use = "shop-ad-usage-check",
    .short_help = "Check shop occupancy in Shopping Ads (GET /ordala/store/shop_ad_usage_check/)",
    .long_help = store_shop_ad_usage_check::kLong,
    .flags = store_shop_ad_usage_check::kFlags,
    .run = cli::Answered<store_shop_ad_usage_check::call, store_shop_ad_usage_check::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
