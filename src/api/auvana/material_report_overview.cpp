#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

// Only advertiser_id and dimensions are required here. Dates, sorting, paging and query_lifetime
// are optional, and GetMaterialReportOverview sends the finished query as a GET.
Result<core::Query> BuildMaterialReportOverviewQuery(const MaterialReportOverviewRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.Dimensions.empty()) return fail("dimensions is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("dimensions", req.Dimensions).list("metrics", req.Metrics);
  QZ_TRY(applyFilteringJSON(q, req.Filtering));
  // The flag is written only when the optional holds a value, so an explicit false is still sent.
  if (req.QueryLifetime) q.boolean("query_lifetime", *req.QueryLifetime);
  // Unlike the breakdown query, the dates are not checked for emptiness.
  q.text("start_date", req.StartDate)
      .text("end_date", req.EndDate)
      .text("sort_field", req.SortField)
      .text("sort_type", req.SortType)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<MaterialReportOverviewResponse>> GetMaterialReportOverview(
    const core::Client& c, const MaterialReportOverviewRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMaterialReportOverviewQuery(req));
  return core::decodeAnswer<MaterialReportOverviewResponse>(c.Get("/auvana/material_report/overview/", query));
}

}  // namespace qz::api::auvana
