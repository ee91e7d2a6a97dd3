/*
 * Validates and posts a batch of video fix tasks for one advertiser. validateFixTaskCreate is
 * declared separately and CreateFixTask calls it first, so invalid input never reaches the client.
 */
#include "api/video/video.hpp"
#include "core/gofmt.hpp"

namespace qz::api::video {

Status validateFixTaskCreate(const std::string& advertiserID, const std::vector<FixTaskItem>& items) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (items.empty()) return fail("tasks is required (provide at least one video_id)");
  // The error names the first item lacking a video_id by its index, e.g. tasks[2].video_id for the
  // third item.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].video_id.empty()) return fail(gofmt::sprintf("tasks[%d].video_id is required", i));
  return {};
}

Result<core::Answer<FixTaskCreateResponse>> CreateFixTask(const core::Client& c, const std::string& advertiserID,
                                                          const std::vector<FixTaskItem>& items) {
  QZ_TRY(validateFixTaskCreate(advertiserID, items));
  const FixTaskCreateRequest body{advertiserID, items};
  return core::decodeAnswer<FixTaskCreateResponse>(c.Post("/video/fix/task/create/", json::marshal(body)));
}

}  // namespace qz::api::video
