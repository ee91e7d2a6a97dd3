/*
 * Checks advertiser_id and the presence of cover_all_ad_objectives, then posts the request's JSON
 * to /quazel_inventory_filters/update/ and decodes the answer with DataPolicy::WhenPresent.
 */
#include "api/quazel_inventory_filters/quazel_inventory_filters.hpp"

namespace qz::api::quazel_inventory_filters {

Status UpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  // Tests presence, not truth: false passes here.
  if (!cover_all_ad_objectives) return fail("cover_all_ad_objectives is required");
  return {};
}

Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<UpdateResponse>(c.Post("/quazel_inventory_filters/update/", json::tryMarshal(req)),
                                            core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::quazel_inventory_filters
