/*
 * Fetches one mentioned post. The builder requires business_id and then item_id and adds the
 * optional field list, and the call sends it by GET and decodes a MentionVideoGetResponse.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Result<core::Query> BuildMentionVideoGetQuery(const MentionVideoGetRequest& req) {
  if (req.BusinessID.empty()) return fail(std::string(kMentionBusinessIDRequired));
  // item_id is the post's ID as carried in the webhook's video_id field.
  if (req.ItemID.empty()) return fail("item_id is required (post ID from mentions webhook content.video_id)");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID).set("item_id", req.ItemID).list("fields", req.Fields);
  return q.take();
}

Result<core::Answer<MentionVideoGetResponse>> GetMentionVideo(const core::Client& c, const MentionVideoGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMentionVideoGetQuery(req));
  return core::decodeAnswer<MentionVideoGetResponse>(c.Get("/business/mention/video/get/", query));
}

}  // namespace qz::api::business
