/*
 * Reads the regions a Showcase identity can target. It validates the same three ids as the product
 * query, but sends no region, filter or paging parameters.
 */
#include "api/showcase/showcase.hpp"

namespace qz::api::showcase {

Result<core::Query> BuildRegionGetQuery(const RegionGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.IdentityID.empty()) return fail("identity_id is required");
  if (req.IdentityType.empty()) return fail("identity_type is required");
  core::QueryBuilder q;
  // identity_authorized_bc_id is the only optional parameter and goes through text(), unlike the
  // required ids.
  q.set("advertiser_id", req.AdvertiserID)
      .set("identity_id", req.IdentityID)
      .set("identity_type", req.IdentityType)
      .text("identity_authorized_bc_id", req.IdentityAuthorizedBcID);
  return q.take();
}

Result<core::Answer<RegionGetResponse>> GetRegion(const core::Client& c, const RegionGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildRegionGetQuery(req));
  return core::decodeAnswer<RegionGetResponse>(c.Get("/showcase/region/get/", query));
}

}  // namespace qz::api::showcase
