/*
 * Looks up contextual tags by id. The advertiser id is required, checkIDList demands at least one
 * non-empty tag id, and the answer of a GET to /tool/contextual_tag/info/ is decoded.
 */
#include "api/tool/tool.hpp"

namespace qz::api::tool {

Result<core::Answer<ContextualTagInfoResponse>> GetContextualTagInfo(const core::Client& c,
                                                                     const ContextualTagInfoRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  QZ_TRY(checkIDList("contextual_tag_ids", req.ContextualTagIDs));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("contextual_tag_ids", req.ContextualTagIDs);
  return core::decodeAnswer<ContextualTagInfoResponse>(c.Get("/tool/contextual_tag/info/", q.query()));
}

}  // namespace qz::api::tool
