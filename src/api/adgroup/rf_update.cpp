/*
 * Checks that a raw Reach & Frequency update body has both advertiser_id and adgroup_id, then
 * posts it unchanged to /adgroup/rf/update/.
 */
#include "api/adgroup/adgroup.hpp"
#include "core/body.hpp"

namespace qz::api::adgroup {

Status ValidateAdgroupRFUpdateBody(std::string_view body) {
  return body::validateBodyHasFields(body, adgroupRFUpdateRequiredFields);
}

Result<core::Answer<AdgroupRFSummary>> UpdateAdgroupRF(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateAdgroupRFUpdateBody(body));
  return core::decodeAnswer<AdgroupRFSummary>(c.Post("/adgroup/rf/update/", body));
}

}  // namespace qz::api::adgroup
