/*
 * Checks that an update body has advertiser_id and campaign_id, then posts the unchanged text and
 * decodes an OrdalaCampaignSummary.
 */
#include "api/campaign/ordala.hpp"
#include "core/body.hpp"

namespace qz::api::campaign {

Status ValidateOrdalaUpdateBody(std::string_view body) {
  // Only these two keys are required, so any other fields pass through as written.
  return body::validateBodyHasFields(body, ordalaUpdateRequiredFields);
}

Result<core::Answer<OrdalaCampaignSummary>> OrdalaUpdate(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateOrdalaUpdateBody(body));
  return core::decodeAnswer<OrdalaCampaignSummary>(c.Post("/campaign/ordala/update/", body));
}

}  // namespace qz::api::campaign
