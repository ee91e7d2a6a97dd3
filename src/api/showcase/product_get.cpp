/*
 * Reads Showcase products: BuildProductGetQuery validates and encodes the request, and GetProduct
 * sends that query to /showcase/product/get/ and decodes ProductGetResponse.
 */
#include "api/showcase/showcase.hpp"

namespace qz::api::showcase {

Result<core::Query> BuildProductGetQuery(const ProductGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.IdentityID.empty()) return fail("identity_id is required");
  if (req.IdentityType.empty()) return fail("identity_type is required");
  // region_codes must hold at least one code; the earlier checks stop at the first empty id, in
  // declaration order.
  if (req.RegionCodes.empty()) return fail("region_codes is required (at least one country/region code)");
  core::QueryBuilder q;
  // The authorized bc id, the region list, the filter and the paging go through dedicated setters,
  // while the three required ids use set().
  q.set("advertiser_id", req.AdvertiserID)
      .set("identity_id", req.IdentityID)
      .set("identity_type", req.IdentityType)
      .text("identity_authorized_bc_id", req.IdentityAuthorizedBcID)
      .list("region_codes", req.RegionCodes)
      .filtering("filtering", req.Filtering)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ProductGetResponse>> GetProduct(const core::Client& c, const ProductGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildProductGetQuery(req));
  return core::decodeAnswer<ProductGetResponse>(c.Get("/showcase/product/get/", query));
}

}  // namespace qz::api::showcase
