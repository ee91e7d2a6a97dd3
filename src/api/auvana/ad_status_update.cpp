/*
 * Checks that an ad status change names the advertiser, at least one ad id and an operation, then
 * posts its JSON to /auvana/ad/status/update/.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Status AdStatusUpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  // Only an empty id list is refused here; its length is not otherwise checked.
  if (auvana_ad_ids.empty()) return fail("auvana_ad_ids is required (max 20)");
  if (operation_status.empty()) return fail("operation_status is required (DISABLE / ENABLE / DELETE)");
  return {};
}

Result<core::Answer<AdStatusUpdateResponse>> UpdateAdStatus(const core::Client& c, const AdStatusUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AdStatusUpdateResponse>(c.Post("/auvana/ad/status/update/", json::marshal(req)));
}

}  // namespace qz::api::auvana
