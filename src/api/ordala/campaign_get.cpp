/*
 * Builds and sends the campaign list query. The filter must be present and must name at least one
 * promotion type, even though the request holds it as optional.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Result<core::Query> BuildCampaignGetQuery(const CampaignGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (!req.Filtering || req.Filtering->ordala_promotion_types.empty())
    return fail("filtering.ordala_promotion_types is required (PRODUCT_ORDALA / LIVE_ORDALA)");
  core::QueryBuilder q;
  // The filter is dereferenced only after the check above has proven it present.
  q.set("advertiser_id", req.AdvertiserID)
      .list("fields", req.Fields)
      .record("filtering", *req.Filtering)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<CampaignGetResponse>> GetCampaign(const core::Client& c, const CampaignGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCampaignGetQuery(req));
  return core::decodeAnswer<CampaignGetResponse>(c.Get("/ordala/campaign/get/", query));
}

}  // namespace qz::api::ordala
