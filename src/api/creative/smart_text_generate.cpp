/*
 * Posts a smart text generation request as JSON once the advertiser and ad group ids are present;
 * the optional keys are dropped when empty.
 */
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Status SmartTextGenerateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (adgroup_id.empty()) return fail("adgroup_id is required");
  return {};
}

Result<core::Answer<SmartTextGenerateResponse>> GenerateSmartText(const core::Client& c,
                                                                  const SmartTextGenerateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<SmartTextGenerateResponse>(c.Post("/creative/smart_text/generate/", json::marshal(req)));
}

}  // namespace qz::api::creative
