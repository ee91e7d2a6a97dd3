/*
 * Reads the authorization status of a brand safety partner. The query needs an advertiser id and a
 * partner from brandSafetyPartners, and the answer of a GET to
 * /tool/brand_safety/partner/authorize/status/ is decoded into BrandSafetyPartnerStatusResponse.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildBrandSafetyPartnerStatusQuery(const BrandSafetyPartnerStatusRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // An empty partner gets its own message before the list check.
  if (req.Partner.empty()) return fail("partner is required (only Zefr currently supported)");
  if (!oneOf(brandSafetyPartners, req.Partner))
    return fail(gofmt::sprintf("partner %q invalid; only Zefr is currently supported", req.Partner));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("partner", req.Partner);
  return q.take();
}

Result<core::Answer<BrandSafetyPartnerStatusResponse>> GetBrandSafetyPartnerStatus(
    const core::Client& c, const BrandSafetyPartnerStatusRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildBrandSafetyPartnerStatusQuery(req));
  return core::decodeAnswer<BrandSafetyPartnerStatusResponse>(
      c.Get("/tool/brand_safety/partner/authorize/status/", query));
}

}  // namespace qz::api::tool
