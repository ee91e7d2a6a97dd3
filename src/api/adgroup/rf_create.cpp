/*
 * Checks that a raw Reach & Frequency ad group body has every key in
 * adgroupRFCreateRequiredFields, then posts it unchanged to /adgroup/rf/create/.
 */
#include "api/adgroup/adgroup.hpp"
#include "core/body.hpp"

namespace qz::api::adgroup {

Status ValidateAdgroupRFCreateBody(std::string_view body) {
  return body::validateBodyHasFields(body, adgroupRFCreateRequiredFields);
}

Result<core::Answer<AdgroupRFSummary>> CreateAdgroupRF(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateAdgroupRFCreateBody(body));
  return core::decodeAnswer<AdgroupRFSummary>(c.Post("/adgroup/rf/create/", body));
}

}  // namespace qz::api::adgroup
