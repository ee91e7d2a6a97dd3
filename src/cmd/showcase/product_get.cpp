/*
 * Defines `showcase product-get`, a paged list of Showcase products that can target the given
 * regions through one identity. call assembles a ProductGetRequest from the identity, region and
 * paging flags, adds a filter only when item group IDs are given, and sends it with GetProduct.
 * human prints one row per product with a page footer, and cli::Answered ties the two together.
 */
#include "api/showcase/showcase.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::showcase {

namespace product_get {

using cli::FlagKind;

constexpr cli::Flag kIdentityID{.name = "identity-id", .usage = "REQUIRED. Identity ID", .required = true};
constexpr cli::Flag kIdentityType{.name = "identity-type", .usage = "REQUIRED. QZ_USER / BC_AUTH_QZ", .required = true};
// Not marked required. Its dependency on --identity-type=BC_AUTH_QZ is not checked in this file,
// so the value is passed as read whatever the type.
constexpr cli::Flag kIdentityBcID{.name = "identity-authorized-bc-id", .usage = "Required when --identity-type=BC_AUTH_QZ"};
// Required list flag; codes are sent as given, with no local validation of their form.
constexpr cli::Flag kRegionCodes{.name = "region-codes", .kind = FlagKind::StringSlice,
                                 .usage = "REQUIRED. Country/region codes (comma-separated)", .required = true};
// The limit of 10 IDs is stated in the usage but not counted locally.
constexpr cli::Flag kItemGroupIDs{.name = "item-group-ids", .kind = FlagKind::StringSlice,
                                  .usage = "Filter by SPU IDs, max 10 (comma-separated)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
// Neither paging flag is range-checked here, so values reach the request as ctx.integer returns
// them.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-1000 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kIdentityID, &kIdentityType, &kIdentityBcID, &kRegionCodes,
                                       &kItemGroupIDs, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the products in a Showcase that can target the given countries or regions.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)
  --identity-id     An identity bound to a Showcase (see 'qzcli showcase identity-get')
  --identity-type   QZ_USER or BC_AUTH_QZ
  --region-codes    Country/region codes, comma-separated (e.g. ID,US)

Conditional:
  --identity-authorized-bc-id   Required when --identity-type=BC_AUTH_QZ

Optional:
  --item-group-ids   Filter by SPU IDs, max 10 (comma-separated)
  --page             Page number, default 1 (at least 1)
  --page-size        Page size 1-1000, default 10

Examples:
  qzcli showcase product-get --identity-id=ID --identity-type=QZ_USER --region-codes=US
  qzcli showcase product-get --identity-id=ID --identity-type=BC_AUTH_QZ \
    --identity-authorized-bc-id=BC_ID --region-codes=ID,US --item-group-ids=SPU1,SPU2 --page-size=50)";

// All identity fields are copied unconditionally, including an empty authorizing business center
// ID for QZ_USER.
Result<core::Answer<api::showcase::ProductGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::showcase::ProductGetRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .IdentityID = ctx.str(kIdentityID),
      .IdentityType = ctx.str(kIdentityType),
      .IdentityAuthorizedBcID = ctx.str(kIdentityBcID),
      .RegionCodes = ctx.list(kRegionCodes),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // Filtering is set only for a non-empty list, so without --item-group-ids it keeps its default
  // instead of holding an empty filter. The list is read twice: once to test it and once to copy
  // it.
  if (!ctx.list(kItemGroupIDs).empty()) req.Filtering = api::showcase::ProductFilter{ctx.list(kItemGroupIDs)};
  return api::showcase::GetProduct(s.client, req);
}

Status human(const api::showcase::ProductGetResponse& resp) {
  // kNoHint means the empty case gets no custom message, unlike negative-keyword get's hint.
  return output::PrintList(
      resp.showcase_products, output::kNoHint, output::Page(resp.page_info), [&](const auto& p) {
        // Example row: "SPU1  <title cut and padded to 30>  10.00-20.00 USD  <category>  store=S1
        // status=<status>", with the price range built from min_price, max_price and currency.
        gofmt::outf("%s  %-30s  %s-%s %s  %s  store=%s  status=%s\n", p.item_group_id, output::Truncate(p.title, 30),
                    p.min_price, p.max_price, p.currency, p.category, p.store_id, p.status);
      });
}

}  // namespace product_get

// Advertiser access: the advertiser ID comes from the session settings and the identity comes from
// flags.
QZ_COMMAND(productGetCmd, {
    .use = "product-get",
    .short_help = "List products in a Showcase available for region targeting (GET /showcase/product/get/)",
    .long_help = product_get::kLong,
    .flags = product_get::kFlags,
    .run = cli::Answered<product_get::call, product_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::showcase
