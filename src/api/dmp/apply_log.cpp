/*
 * Builds the GET query for the log of where custom audiences were applied and decodes the paged
 * answer as a CustomAudienceApplyLogResponse.
 */
#include "api/dmp/dmp.hpp"

namespace qz::api::dmp {

Result<core::Query> BuildCustomAudienceApplyLogQuery(const CustomAudienceApplyLogRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.CustomAudienceIDs.empty()) return fail("custom_audience_ids is required (non-empty)");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .list("custom_audience_ids", req.CustomAudienceIDs)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize)
      .text("timezone", req.Timezone);
  return q.take();
}

Result<core::Answer<CustomAudienceApplyLogResponse>> GetCustomAudienceApplyLog(
    const core::Client& c, const CustomAudienceApplyLogRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCustomAudienceApplyLogQuery(req));
  return core::decodeAnswer<CustomAudienceApplyLogResponse>(c.Get("/dmp/custom_audience/apply/log/", query));
}

}  // namespace qz::api::dmp
