/*
 * Validates a video info request, sends it as a GET to /identity/video/info/ and flattens the
 * single or plural video field of the answer into one list.
 */
#include "api/identity/identity.hpp"

namespace qz::api::identity {

// When video_detail is set, returns a one-element list holding it and ignores video_details;
// otherwise returns video_details, which may be empty.
std::vector<VideoDetail> VideoInfoResponse::Items() const {
  if (video_detail) return {*video_detail};
  return video_details;
}

Result<core::Query> BuildVideoInfoQuery(const VideoInfoRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.IdentityID.empty()) return fail("identity_id is required");
  if (req.IdentityType.empty()) return fail("identity_type is required (AUTH_CODE / QZ_USER / BC_AUTH_QZ)");
  // Either suffices; when both are given both are sent.
  if (req.ItemID.empty() && req.ItemIDs.empty()) return fail("either item_id or item_ids is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("identity_id", req.IdentityID)
      .set("identity_type", req.IdentityType)
      .text("identity_authorized_bc_id", req.IdentityAuthorizedBcID)
      .text("item_id", req.ItemID)
      .list("item_ids", req.ItemIDs)
      .text("item_type", req.ItemType);
  return q.take();
}

Result<core::Answer<VideoInfoResponse>> GetVideoInfo(const core::Client& c, const VideoInfoRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildVideoInfoQuery(req));
  return core::decodeAnswer<VideoInfoResponse>(c.Get("/identity/video/info/", query));
}

}  // namespace qz::api::identity
