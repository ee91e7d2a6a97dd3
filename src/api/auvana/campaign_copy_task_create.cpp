/*
 * Validates a raw request body against campaignCopyTaskRequiredFields and then posts it unchanged
 * to the campaign copy task endpoint.
 */
#include "api/auvana/auvana.hpp"
#include "core/body.hpp"

namespace qz::api::auvana {

Status ValidateCampaignCopyTaskBody(std::string_view body) {
  return body::validateBodyHasFields(body, campaignCopyTaskRequiredFields);
}

Result<core::Answer<CopyTaskCreateSummary>> CreateCampaignCopyTask(const core::Client& c, std::string_view body) {
  // A missing field returns the error here, so no request is sent.
  QZ_TRY(ValidateCampaignCopyTaskBody(body));
  return core::decodeAnswer<CopyTaskCreateSummary>(c.Post("/auvana/campaign/copy/task/create/", body));
}

}  // namespace qz::api::auvana
