/*
 * Checks a video performance request, turns it into a GET query and decodes the answer into
 * VideoPerformanceResponse.
 */
#include "api/report/report.hpp"

namespace qz::api::report {

Result<core::Query> BuildVideoPerformanceQuery(const VideoPerformanceRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // Only the presence of the filter is checked; which of its fields a given report type needs is
  // not checked.
  if (!req.Filtering) return fail("filtering is required (per report_type, see Quazel docs)");
  core::QueryBuilder q;
  // report_type is optional here and goes through text, unlike advertiser_id.
  q.set("advertiser_id", req.AdvertiserID)
      .text("report_type", req.ReportType)
      .list("metrics_fields", req.MetricsFields)
      .record("filtering", *req.Filtering)
      .text("sort_field", req.SortField)
      .text("sort_type", req.SortType)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<VideoPerformanceResponse>> GetVideoPerformance(const core::Client& c,
                                                                   const VideoPerformanceRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildVideoPerformanceQuery(req));
  return core::decodeAnswer<VideoPerformanceResponse>(c.Get("/report/video_performance/get/", query));
}

}  // namespace qz::api::report
