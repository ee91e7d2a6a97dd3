/*
 * Checks an ad benchmark request, turns it into a GET query and decodes the answer into
 * AdBenchmarkResponse.
 */
#include "api/report/report.hpp"

namespace qz::api::report {

Result<core::Query> BuildAdBenchmarkQuery(const AdBenchmarkRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // Only emptiness is checked here; neither the 1-4 count nor the allowed names in the message are
  // enforced here.
  if (req.Dimensions.empty())
    return fail("dimensions is required (1-4 of LOCATION / AD_CATEGORY / EXTERNAL_ACTION / PLACEMENT)");
  // Only the presence of the filter is checked, not which of its id lists are filled.
  if (!req.Filtering) return fail("filtering is required (one and only one of ad_ids / adgroup_ids / campaign_ids)");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .text("compare_time_window", req.CompareTimeWindow)
      .set("dimensions", json::marshal(req.Dimensions))
      .list("metrics_fields", req.MetricsFields)
      .record("filtering", *req.Filtering)
      .text("sort_field", req.SortField)
      .text("sort_type", req.SortType)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<AdBenchmarkResponse>> GetAdBenchmark(const core::Client& c, const AdBenchmarkRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAdBenchmarkQuery(req));
  return core::decodeAnswer<AdBenchmarkResponse>(c.Get("/report/ad_benchmark/get/", query));
}

}  // namespace qz::api::report
