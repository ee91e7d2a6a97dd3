#include "api/dynamic_scene/dynamic_scene.hpp"

namespace qz::api::dynamic_scene {

Result<core::Answer<MaterialSubmitResponse>> SubmitMaterial(const core::Client& c, std::string_view advertiserID,
                                                            const std::optional<std::vector<Slot>>& slots,
                                                            std::optional<bool> autoSoundtrack,
                                                            const std::vector<std::string>& musicIDs) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (!slots || slots->empty()) return fail("slots is required (at least 1, up to 6)");
  MaterialSubmitRequest req{
      .advertiser_id = std::string(advertiserID),
      .slots = slots,
      .auto_soundtrack = autoSoundtrack,
      .music_ids = musicIDs,
  };
  return core::decodeAnswer<MaterialSubmitResponse>(c.Post("/dynamic_scene/material/submit/", json::marshal(req)));
}

}  // namespace qz::api::dynamic_scene
