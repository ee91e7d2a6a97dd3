/*
 * Implements store product get. Call builds a ProductGetRequest from the required BC and store
 * IDs, the optional sort and paging flags, and an advertiser ID taken from --advertiser-id-arg or
 * else from the session. It then attaches a filter block only when at least one filter flag is
 * set. Human prints the products through output::PrintList with the page info, adding a second
 * line per product when ordala_ads_status is present. Access is Client level, and kLong says an
 * advertiser ID is needed only with --ad-creation-eligible; nothing here enforces that.
 */
#include "api/store/store.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::store {

namespace product_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID (required)", .required = true};
constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (required)", .required = true};
// Has a different name from the global --advertiser-id so that both can be given; call prefers
// this one whenever it is non-empty.
constexpr cli::Flag kAdvertiserIDArg{.name = "advertiser-id-arg",
                                     .usage = "Advertiser ID for ad_creation_eligible filtering (overrides global --advertiser-id)"};
// kLong caps this at 10 IDs, but the list is passed on without a count check here.
constexpr cli::Flag kItemGroupIDs{.name = "item-group-ids", .kind = FlagKind::StringSlice,
                                  .usage = "Filter by SPU IDs (comma-separated, max 10)"};
constexpr cli::Flag kAdCreationEligible{.name = "ad-creation-eligible",
                                        .usage = "Filter by ad type eligibility: CUSTOM_SHOP_ADS | ORDALA"};
constexpr cli::Flag kProductName{.name = "product-name", .usage = "Filter by product name (substring)"};
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "Sort by: min_price | historical_sales"};
constexpr cli::Flag kSortType{.name = "sort-type", .usage = "Sort order: ASC | DESC"};
// The defaults named in the usage text for page and page size are not applied in this file; unset
// values go out as whatever ctx.integer returns.
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-100 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID,        &kStoreID,  &kAdvertiserIDArg, &kItemGroupIDs,
                                       &kAdCreationEligible, &kProductName, &kSortField, &kSortType,
                                       &kPage,        &kPageSize};

constexpr std::string_view kLong = R"(Retrieve the products within a first-party store (Quazel Shop).

Required:
  --bc-id      Business Center ID (discover with 'qzcli bc list')
  --store-id   Quazel Shop ID (discover with 'qzcli store list')

Conditional required:
  --advertiser-id   Required when --ad-creation-eligible is passed.
                    Global flag, also resolves from env/config; --advertiser-id-arg overrides it.

Filtering:
  --item-group-ids         SPU IDs, max 10 (comma-separated)
  --ad-creation-eligible   CUSTOM_SHOP_ADS or ORDALA. If unset, response will not include ordala_ads_status.
  --product-name           Product name (substring match)

Sorting and paging:
  --sort-field   min_price or historical_sales
  --sort-type    ASC or DESC
  --page         Page number, default 1 (at least 1)
  --page-size    Page size 1-100, default 10

Notes:
  - catalog_id has been deprecated since 2024-06-30 (returns null).
  - ordala_ads_status is returned only when --ad-creation-eligible is passed.
  - is_running_custom_shop_ads is returned only when --ad-creation-eligible=ORDALA.

Examples:
  # All products of a shop
  qzcli store product get --bc-id=BC_ID --store-id=STORE_ID --page-size=100
  # Products eligible for Product Ordala Campaigns
  qzcli store product get --bc-id=BC_ID --store-id=STORE_ID --advertiser-id=ADV_ID \
    --ad-creation-eligible=ORDALA --page-size=100
  # Products eligible for Shopping Ads
  qzcli store product get --bc-id=BC_ID --store-id=STORE_ID --advertiser-id=ADV_ID \
    --ad-creation-eligible=CUSTOM_SHOP_ADS)";

Result<core::Answer<api::store::ProductGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::store::ProductGetRequest req{
      .BcID = ctx.str(kBcID),
      .StoreID = ctx.str(kStoreID),
      .AdvertiserID = ctx.str(kAdvertiserIDArg).empty() ? s.settings.AdvertiserID : ctx.str(kAdvertiserIDArg),
      .SortField = ctx.str(kSortField),
      .SortType = ctx.str(kSortType),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // Braced order follows ProductFilter: item group IDs, eligibility, product name.
  api::store::ProductFilter filter{ctx.list(kItemGroupIDs), ctx.str(kAdCreationEligible), ctx.str(kProductName)};
  // An all-empty filter is never attached, so Filtering stays unset unless productFilterEmpty
  // reports that some value was given.
  if (!api::store::productFilterEmpty(filter)) req.Filtering = std::move(filter);
  return api::store::ProductGet(s.client, req);
}

Status human(const api::store::ProductGetResponse& resp) {
  // PrintList receives the product list, the message for an empty list and the page info, and
  // calls the lambda once per product.
  return output::PrintList(
      resp.store_products, "no products found in this shop", output::Page(resp.page_info), [&](const auto& p) {
        gofmt::outf("%s  %-30s  %s-%s %s  status=%s  cat=%s\n", p.item_group_id, output::Truncate(p.title, 30),
                    p.min_price, p.max_price, p.currency, p.status, p.category);
        // ordala_ads_status is returned only when --ad-creation-eligible was passed, so without it
        // each product gets a single line.
        if (p.ordala_ads_status.empty()) return;
        std::string running;
        // The flag is optional and, per kLong, present only for ORDALA eligibility; when set,
        // gofmt::t formats it, e.g. " running_custom_shop_ads=true".
        if (p.is_running_custom_shop_ads)
          running = " running_custom_shop_ads=" + gofmt::t(*p.is_running_custom_shop_ads);
        gofmt::outf("  ordala_ads_status=%s%s\n", p.ordala_ads_status, running);
      });
}

}  // namespace product_get

// Named "get" because store.cpp places it under the product subgroup, giving "store product get".
QZ_COMMAND(productGetCmd, {
    .use = "get",
    .short_help = "Get products within a Quazel Shop (GET /store/product/get/)",
    .long_help = product_get::kLong,
    .flags = product_get::kFlags,
    .run = cli::Answered<product_get::call, product_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::store
