/*
 * Disables ad accounts of a Business Center by validating the request and posting it as JSON; the
 * answer splits the ids into disabled ones and per-id failure reasons.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Status AdvertiserDisableRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (advertiser_ids.empty()) return fail("advertiser_ids is required");
  return {};
}

Result<core::Answer<AdvertiserDisableResponse>> DisableAdvertiser(const core::Client& c,
                                                                  const AdvertiserDisableRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AdvertiserDisableResponse>(c.Post("/bc/advertiser/disable/", json::marshal(req)));
}

}  // namespace qz::api::bc
