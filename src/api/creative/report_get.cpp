/*
 * Turns a creative report request into a GET query and decodes the answer into raw info and
 * metrics objects per row.
 */
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Result<core::Query> BuildReportGetQuery(const ReportGetRequest& req) {
  // Either form of advertiser suffices: a request with only AdvertiserIDs passes, and both may be
  // sent together.
  if (req.AdvertiserID.empty() && req.AdvertiserIDs.empty())
    return fail("advertiser_id or advertiser_ids is required");
  core::QueryBuilder q;
  q.text("report_type", req.ReportType)
      .text("advertiser_id", req.AdvertiserID)
      .list("advertiser_ids", req.AdvertiserIDs)
      .text("material_type", req.MaterialType);
  // Lifetime is added only when set, so false is sent explicitly while nullopt omits the key.
  if (req.Lifetime) q.boolean("lifetime", *req.Lifetime);
  q.text("start_date", req.StartDate)
      .text("end_date", req.EndDate)
      .list("info_fields", req.InfoFields)
      .list("metrics_fields", req.MetricsFields);
  q.filtering("filtering", req.Filtering);
  q.text("sort_field", req.SortField)
      .text("sort_type", req.SortType)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ReportGetResponse>> GetReport(const core::Client& c, const ReportGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildReportGetQuery(req));
  return core::decodeAnswer<ReportGetResponse>(c.Get("/creative/report/get/", query));
}

}  // namespace qz::api::creative
