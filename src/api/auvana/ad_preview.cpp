/*
 * Checks a raw preview body for advertiser_id and preview_type, then posts it unchanged to
 * /auvana/ad/preview/ and decodes the link and iframe.
 */
#include "api/auvana/auvana.hpp"
#include "core/body.hpp"

namespace qz::api::auvana {

Status ValidateAdPreviewBody(std::string_view body) {
  return body::validateBodyHasFields(body, {"advertiser_id", "preview_type"});
}

Result<core::Answer<AdPreviewSummary>> PreviewAd(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateAdPreviewBody(body));
  return core::decodeAnswer<AdPreviewSummary>(c.Post("/auvana/ad/preview/", body));
}

}  // namespace qz::api::auvana
