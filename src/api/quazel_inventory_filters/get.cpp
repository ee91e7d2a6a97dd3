/*
 * Reads an ad account's settings with a GET on /quazel_inventory_filters/get/, sending
 * advertiser_id as the only query parameter, which must be non-empty.
 */
#include "api/quazel_inventory_filters/quazel_inventory_filters.hpp"

namespace qz::api::quazel_inventory_filters {

Result<core::Answer<GetResponse>> Get(const core::Client& c, std::string_view advertiserID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID);
  return core::decodeAnswer<GetResponse>(c.Get("/quazel_inventory_filters/get/", q.query()));
}

}  // namespace qz::api::quazel_inventory_filters
