/*
 * Posts a quick optimization task as JSON after requiring an advertiser and a video; the answer
 * carries the new task's id.
 */
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Status QuickOptimizationCreateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  // logo, title, description and callback_info may all be empty.
  if (video_id.empty()) return fail("video_id is required");
  return {};
}

Result<core::Answer<QuickOptimizationCreateResponse>> CreateQuickOptimization(
    const core::Client& c, const QuickOptimizationCreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<QuickOptimizationCreateResponse>(
      c.Post("/creative/quick_optimization/create/", json::marshal(req)));
}

}  // namespace qz::api::creative
