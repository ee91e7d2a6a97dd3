/*
 * Builds the GET query for a page of one advertiser's custom audiences and decodes the listed
 * items and page info.
 */
#include "api/dmp/dmp.hpp"

namespace qz::api::dmp {

Result<core::Query> BuildCustomAudienceListQuery(const CustomAudienceListRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .list("custom_audience_ids", req.CustomAudienceIDs)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<CustomAudienceListResponse>> ListCustomAudience(const core::Client& c,
                                                                    const CustomAudienceListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCustomAudienceListQuery(req));
  return core::decodeAnswer<CustomAudienceListResponse>(c.Get("/dmp/custom_audience/list/", query));
}

}  // namespace qz::api::dmp
