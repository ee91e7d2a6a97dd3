/*
 * Checks the two required ids of an ad group appeal. It then marshals the request itself as JSON
 * and posts it to /adgroup/appeal/, keeping no reply fields.
 */
#include "api/adgroup/adgroup.hpp"

namespace qz::api::adgroup {

Status AdgroupAppealRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (adgroup_id.empty()) return fail("adgroup_id is required");
  return {};
}

Result<core::Answer<AdgroupAppealResponse>> AppealAdgroup(const core::Client& c, const AdgroupAppealRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AdgroupAppealResponse>(c.Post("/adgroup/appeal/", json::marshal(req)));
}

}  // namespace qz::api::adgroup
