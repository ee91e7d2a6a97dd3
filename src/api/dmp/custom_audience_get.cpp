/*
 * Builds the GET query for the details and history of one or more custom audiences and decodes the
 * entries into a CustomAudienceGetResponse.
 */
#include "api/dmp/dmp.hpp"

namespace qz::api::dmp {

Result<core::Query> BuildCustomAudienceGetQuery(const CustomAudienceGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.CustomAudienceIDs.empty()) return fail("custom_audience_ids is required (non-empty)");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .list("custom_audience_ids", req.CustomAudienceIDs)
      .positive("history_size", req.HistorySize);
  return q.take();
}

Result<core::Answer<CustomAudienceGetResponse>> GetCustomAudience(const core::Client& c,
                                                                  const CustomAudienceGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCustomAudienceGetQuery(req));
  return core::decodeAnswer<CustomAudienceGetResponse>(c.Get("/dmp/custom_audience/get/", query));
}

}  // namespace qz::api::dmp
