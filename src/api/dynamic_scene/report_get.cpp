/*
 * Fetches a dynamic-scene report. BuildReportGetQuery requires the advertiser ID, data level,
 * input IDs and dimensions. It then writes them, with the optional metrics, time range, ordering,
 * filters and paging, into a query. GetReport sends that query as a GET and decodes
 * ReportGetResponse.
 */
#include "api/dynamic_scene/dynamic_scene.hpp"

namespace qz::api::dynamic_scene {

Result<core::Query> BuildReportGetQuery(const ReportGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.DataLevel.empty()) return fail("data_level is required");
  // Metrics, unlike input_ids and dimensions, may be empty and still pass.
  if (req.InputIDs.empty()) return fail("input_ids is required");
  if (req.Dimensions.empty()) return fail("dimensions is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("data_level", req.DataLevel)
      .list("input_ids", req.InputIDs)
      .list("dimensions", req.Dimensions)
      .list("metrics", req.Metrics)
      .text("start_time", req.StartTime)
      .text("end_time", req.EndTime)
      .text("order_field", req.OrderField)
      .text("order_type", req.OrderType);
  if (!req.Filters.empty()) q.record("filters", req.Filters);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ReportGetResponse>> GetReport(const core::Client& c, const ReportGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildReportGetQuery(req));
  return core::decodeAnswer<ReportGetResponse>(c.Get("/dynamic_scene/report/get/", query));
}

}  // namespace qz::api::dynamic_scene
