/*
 * Builds and sends the delivery time zone lookup. It requires an advertiser and at least one
 * region code, which are sent through list.
 */
#include "api/rf/rf.hpp"

namespace qz::api::rf {

Result<core::Query> BuildDeliveryTimezoneQuery(const DeliveryTimezoneRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.RegionCodes.empty()) return fail("region_codes is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("region_codes", req.RegionCodes);
  return q.take();
}

Result<core::Answer<DeliveryTimezoneResponse>> GetDeliveryTimezone(const core::Client& c,
                                                                   const DeliveryTimezoneRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildDeliveryTimezoneQuery(req));
  return core::decodeAnswer<DeliveryTimezoneResponse>(c.Get("/rf/delivery/timezone/", query));
}

}  // namespace qz::api::rf
