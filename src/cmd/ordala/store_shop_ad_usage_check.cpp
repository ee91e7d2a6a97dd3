#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewAdvertiserClient(ctx));
  QZ_TRY_ASSIGN(auto answer, api::ordala::CheckShopAdUsage(s.client, s.settings.AdvertiserID, ctx.str(kStoreID)));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("promote_all_products_allowed=%t  is_running_custom_shop_ads=%t\n",
              answer.response.promote_all_products_allowed, answer.response.is_running_custom_shop_ads);
  return {};
}

}  // namespace store_shop_ad_usage_check

QZ_COMMAND(storeShopAdUsageCheckCmd, {
    .use = "shop-ad-usage-check",
    .short_help = "Check shop occupancy in Shopping Ads (GET /ordala/store/shop_ad_usage_check/)",
    .long_help = store_shop_ad_usage_check::kLong,
    .flags = store_shop_ad_usage_check::kFlags,
    .run = store_shop_ad_usage_check::run,
});

}  // namespace qz::cmd::ordala
