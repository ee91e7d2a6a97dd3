/*
 * A breakdown query needs four non-empty fields. Advertiser, dimensions, metrics, filtering,
 * dates, sorting and paging are then written into a builder, and GetMaterialReportBreakdown sends
 * the result as a GET.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Result<core::Query> BuildMaterialReportBreakdownQuery(const MaterialReportBreakdownRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.Dimensions.empty()) return fail("dimensions is required");
  // Dates are only tested for emptiness. The YYYY-MM-DD form is not validated here.
  if (req.StartDate.empty()) return fail("start_date is required (YYYY-MM-DD)");
  if (req.EndDate.empty()) return fail("end_date is required (YYYY-MM-DD)");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("dimensions", req.Dimensions).list("metrics", req.Metrics);
  // A filtering error stops the build before dates, sort or paging are added.
  QZ_TRY(applyFilteringJSON(q, req.Filtering));
  q.set("start_date", req.StartDate)
      .set("end_date", req.EndDate)
      .text("sort_field", req.SortField)
      .text("sort_type", req.SortType)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<MaterialReportBreakdownResponse>> GetMaterialReportBreakdown(
    const core::Client& c, const MaterialReportBreakdownRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMaterialReportBreakdownQuery(req));
  return core::decodeAnswer<MaterialReportBreakdownResponse>(c.Get("/auvana/material_report/breakdown/", query));
}

}  // namespace qz::api::auvana
