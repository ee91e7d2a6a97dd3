/*
 * Checks a raw ad group update body for advertiser_id and adgroup_id, then posts it unchanged to
 * /auvana/adgroup/update/.
 */
#include "api/auvana/auvana.hpp"
#include "core/body.hpp"

namespace qz::api::auvana {

Status ValidateAdgroupUpdateBody(std::string_view body) {
  return body::validateBodyHasFields(body, adgroupUpdateRequiredFields);
}

Result<core::Answer<AdgroupUpdateSummary>> UpdateAdgroup(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateAdgroupUpdateBody(body));
  return core::decodeAnswer<AdgroupUpdateSummary>(c.Post("/auvana/adgroup/update/", body));
}

}  // namespace qz::api::auvana
