/*
 * Checks that an update body names advertiser_id and adgroup_id, then posts it unchanged to
 * /ad/aco/update/ and decodes the echoed ACOSummary.
 */
#include "api/ad/ad.hpp"
#include "core/body.hpp"

namespace qz::api::ad {

Status ValidateACOUpdateBody(std::string_view body) {
  return body::validateBodyHasFields(body, acoUpdateRequiredFields);
}

Result<core::Answer<ACOSummary>> UpdateACO(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateACOUpdateBody(body));
  return core::decodeAnswer<ACOSummary>(c.Post("/ad/aco/update/", body));
}

}  // namespace qz::api::ad
