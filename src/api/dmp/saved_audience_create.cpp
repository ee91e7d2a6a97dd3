/*
 * Checks a saved-audience create body for its required top-level keys, posts it unchanged to
 * /dmp/saved_audience/create/ and reads saved_audience_id back.
 */
#include "api/dmp/dmp.hpp"
#include "core/body.hpp"

namespace qz::api::dmp {

Status ValidateSavedAudienceCreateBody(std::string_view body) {
  return body::validateBodyHasFields(body, savedAudienceRequiredFields);
}

Result<core::Answer<SavedAudienceSummary>> CreateSavedAudience(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateSavedAudienceCreateBody(body));
  return core::decodeAnswer<SavedAudienceSummary>(c.Post("/dmp/saved_audience/create/", body));
}

}  // namespace qz::api::dmp
