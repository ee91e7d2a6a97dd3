/*
 * Checks that an update body has advertiser_id and campaign_id, then posts the unchanged text and
 * decodes an NvoCampaignSummary.
 */
#include "api/campaign/nvo.hpp"
#include "core/body.hpp"

namespace qz::api::campaign {

Status ValidateNvoUpdateBody(std::string_view body) {
  // Only key presence is tested, so any other fields pass through as the caller wrote them.
  return body::validateBodyHasFields(body, nvoUpdateRequiredFields);
}

Result<core::Answer<NvoCampaignSummary>> UpdateNvo(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateNvoUpdateBody(body));
  return core::decodeAnswer<NvoCampaignSummary>(c.Post("/campaign/nvo/update/", body));
}

}  // namespace qz::api::campaign
