/*
 * Looks up content exclusion categories by id. The advertiser id is required, checkIDList demands
 * at least one non-empty category id, and the GET answer from /tool/content_exclusion/info/ is
 * decoded.
 */
#include "api/tool/tool.hpp"

namespace qz::api::tool {

Result<core::Answer<ContentExclusionInfoResponse>> GetContentExclusionInfo(const core::Client& c,
                                                                           const ContentExclusionInfoRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  QZ_TRY(checkIDList("category_ids", req.CategoryIDs));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("category_ids", req.CategoryIDs);
  return core::decodeAnswer<ContentExclusionInfoResponse>(c.Get("/tool/content_exclusion/info/", q.query()));
}

}  // namespace qz::api::tool
