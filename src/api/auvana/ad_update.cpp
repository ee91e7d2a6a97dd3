/*
 * Checks a raw ad update body for advertiser_id and auvana_ad_id, then posts it unchanged to
 * /auvana/ad/update/.
 */
#include "api/auvana/auvana.hpp"
#include "core/body.hpp"

namespace qz::api::auvana {

Status ValidateAdUpdateBody(std::string_view body) {
  return body::validateBodyHasFields(body, adUpdateRequiredFields);
}

Result<core::Answer<AdUpdateSummary>> UpdateAd(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateAdUpdateBody(body));
  return core::decodeAnswer<AdUpdateSummary>(c.Post("/auvana/ad/update/", body));
}

}  // namespace qz::api::auvana
