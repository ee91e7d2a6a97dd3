/*
 * Validates a ReportRequest and turns it into the query of GET /ordala/report/get/, then decodes
 * the answer as ReportGetResponse. GetReport sends a request only with a query that
 * BuildReportGetQuery produced.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Result<core::Query> BuildReportGetQuery(const ReportRequest& req) {
  // The checks run in this order, and only the first empty field is reported. A request that lacks
  // both advertiser_id and metrics gets only the advertiser_id error.
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.StoreIDs.empty()) return fail("store_ids is required (max size 1)");
  if (req.StartDate.empty()) return fail("start_date is required (YYYY-MM-DD)");
  if (req.EndDate.empty()) return fail("end_date is required (YYYY-MM-DD)");
  if (req.Metrics.empty()) return fail("metrics is required");
  if (req.Dimensions.empty()) return fail("dimensions is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .list("store_ids", req.StoreIDs)
      .set("start_date", req.StartDate)
      .set("end_date", req.EndDate)
      .list("metrics", req.Metrics)
      .list("dimensions", req.Dimensions);
  // The flag is sent only when it is set. An explicit false reaches the query, while an unset
  // value adds no key.
  if (req.EnableTotalMetrics) q.boolean("enable_total_metrics", *req.EnableTotalMetrics);
  q.filtering("filtering", req.Filtering)
      .text("sort_field", req.SortField)
      .text("sort_type", req.SortType)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ReportGetResponse>> GetReport(const core::Client& c, const ReportRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildReportGetQuery(req));
  return core::decodeAnswer<ReportGetResponse>(c.Get("/ordala/report/get/", query));
}

}  // namespace qz::api::ordala
