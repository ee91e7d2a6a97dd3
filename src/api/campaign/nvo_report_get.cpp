/*
 * Turns an NvoReportGetRequest into query keys and sends the report GET. Three fields are
 * required, two booleans are added only when set, and the remaining fields go through the
 * builder's list, text and positive helpers.
 */
#include "api/campaign/nvo.hpp"

namespace qz::api::campaign {

Result<core::Query> BuildNvoReportGetQuery(const NvoReportGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // Only emptiness is checked here; the size in the message is not enforced.
  if (req.CampaignIDs.empty()) return fail("campaign_ids is required (size 1)");
  if (req.MaterialType.empty()) return fail("material_type is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("campaign_ids", req.CampaignIDs).set("material_type", req.MaterialType);
  // The optional is dereferenced only after the if confirms it holds a value.
  if (req.IncludeRemoved) q.boolean("is_include_removed_material", *req.IncludeRemoved);
  // Metrics are passed to list even when the vector is empty; no emptiness check is made.
  q.list("metrics", req.Metrics);
  if (req.QueryLifetime) q.boolean("query_lifetime", *req.QueryLifetime);
  q.text("start_date", req.StartDate)
      .text("end_date", req.EndDate)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<NvoReportGetResponse>> GetNvoReport(const core::Client& c, const NvoReportGetRequest& req) {
  // A failed build leaves the function before the GET is made.
  QZ_TRY_ASSIGN(auto query, BuildNvoReportGetQuery(req));
  return core::decodeAnswer<NvoReportGetResponse>(c.Get("/campaign/nvo/report/get/", query));
}

}  // namespace qz::api::campaign
