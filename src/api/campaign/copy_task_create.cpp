/*
 * Checks that a caller-built JSON body holds the copy task's required keys, then posts that same
 * text without re-encoding it.
 */
#include "api/campaign/campaign.hpp"
#include "core/body.hpp"

namespace qz::api::campaign {

Status ValidateCopyTaskCreateBody(std::string_view body) {
  // The body must carry advertiser_id, campaign_id and request_id as listed in
  // copyTaskCreateRequiredFields.
  return body::validateBodyHasFields(body, copyTaskCreateRequiredFields);
}

Result<core::Answer<CopyTaskCreateSummary>> CopyTaskCreate(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateCopyTaskCreateBody(body));
  return core::decodeAnswer<CopyTaskCreateSummary>(c.Post("/campaign/copy/task/create/", body));
}

}  // namespace qz::api::campaign
