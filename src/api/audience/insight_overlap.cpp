/*
 * Builds the /audience/insight/overlap/ query from an advertiser, a benchmark audience and a list
 * of comparison audiences, then fetches and decodes the overlap reply.
 */
#include "api/audience/audience.hpp"

namespace qz::api::audience {

Result<core::Query> BuildInsightOverlapQuery(const InsightOverlapRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.BenchmarkCustomAudienceID.empty()) return fail("benchmark_custom_audience_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("benchmark_custom_audience_id", req.BenchmarkCustomAudienceID)
      .list("comparison_custom_audience_ids", req.ComparisonCustomAudienceIDs);
  return q.take();
}

Result<core::Answer<InsightOverlapResponse>> GetInsightOverlap(const core::Client& c, const InsightOverlapRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildInsightOverlapQuery(req));
  return core::decodeAnswer<InsightOverlapResponse>(c.Get("/audience/insight/overlap/", query));
}

}  // namespace qz::api::audience
