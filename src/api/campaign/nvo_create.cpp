/*
 * Checks a caller-built create body for every key in nvoCreateRequiredFields, then posts the
 * unchanged text and decodes an NvoCampaignSummary.
 */
#include "api/campaign/nvo.hpp"
#include "core/body.hpp"

namespace qz::api::campaign {

Status ValidateNvoCreateBody(std::string_view body) {
  // Only key presence is tested here, not the values or their types.
  return body::validateBodyHasFields(body, nvoCreateRequiredFields);
}

Result<core::Answer<NvoCampaignSummary>> CreateNvo(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateNvoCreateBody(body));
  return core::decodeAnswer<NvoCampaignSummary>(c.Post("/campaign/nvo/create/", body));
}

}  // namespace qz::api::campaign
