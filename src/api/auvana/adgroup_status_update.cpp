/*
 * Checks that an ad group status change names the advertiser, at least one ad group id and an
 * operation, then posts its JSON to /auvana/adgroup/status/update/.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Status AdgroupStatusUpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  // Only an empty list is refused; the count given in the message is not tested here.
  if (adgroup_ids.empty()) return fail("adgroup_ids is required (1-20)");
  if (operation_status.empty()) return fail("operation_status is required (DISABLE / ENABLE / DELETE)");
  return {};
}

Result<core::Answer<AdgroupStatusUpdateResponse>> UpdateAdgroupStatus(const core::Client& c,
                                                                       const AdgroupStatusUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AdgroupStatusUpdateResponse>(
      c.Post("/auvana/adgroup/status/update/", json::marshal(req)));
}

}  // namespace qz::api::auvana
