/*
 * Decodes the raw JSON body into MaterialSubmitRequest and requires an advertiser_id and at least
 * one slot. It then posts json::marshal(req), not the original text.
 */
#include "api/dynamic_scene/dynamic_scene.hpp"

namespace qz::api::dynamic_scene {

Result<core::Answer<MaterialSubmitResponse>> SubmitMaterial(const core::Client& c, std::string_view body) {
  MaterialSubmitRequest req;
  if (auto st = json::decodeInto(body, req); !st) return failWrap("body is not a valid JSON object", st.error());
  if (req.advertiser_id.empty()) return fail("advertiser_id is required");
  // An absent slots list and an empty one both fail here; only the lower bound is tested.
  if (!req.slots || req.slots->empty()) return fail("slots is required (at least 1, up to 6)");
  return core::decodeAnswer<MaterialSubmitResponse>(c.Post("/dynamic_scene/material/submit/", json::marshal(req)));
}

}  // namespace qz::api::dynamic_scene
