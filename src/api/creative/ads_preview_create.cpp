/*
 * Posts an ads preview body unchanged once validateBodyHasFields finds every field in
 * adsPreviewRequiredFields, then decodes the summary.
 */
#include "core/body.hpp"
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Result<core::Answer<AdsPreviewSummary>> CreateAdsPreview(const core::Client& c, std::string_view body) {
  QZ_TRY(body::validateBodyHasFields(body, adsPreviewRequiredFields));
  return core::decodeAnswer<AdsPreviewSummary>(c.Post("/creative/ads_preview/create/", body));
}

}  // namespace qz::api::creative
