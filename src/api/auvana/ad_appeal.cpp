/*
 * Checks that an appeal names advertiser_id and auvana_ad_id, then posts its JSON to
 * /auvana/ad/appeal/ and decodes the reply.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Status AdAppealRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (auvana_ad_id.empty()) return fail("auvana_ad_id is required");
  return {};
}

Result<core::Answer<AdAppealResponse>> AppealAd(const core::Client& c, const AdAppealRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AdAppealResponse>(c.Post("/auvana/ad/appeal/", json::marshal(req)));
}

}  // namespace qz::api::auvana
