/*
 * Fetches search health diagnoses. The query needs an advertiser id plus an ad group id or ad ids,
 * and GetDiagnosisSearchHealth sends it as a GET to /tool/diagnosis/search/health/.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildDiagnosisSearchHealthQuery(const DiagnosisSearchHealthRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // Either target is enough and both may be given; with neither the call fails.
  if (req.AdgroupID.empty() && req.AdIDs.empty()) return fail("either adgroup_id or ad_ids is required");
  // Caps ad_ids at 50 entries, so 51 fails, and each entry must be non-empty.
  if (req.AdIDs.size() > 50)
    return fail(gofmt::sprintf("ad_ids max is 50, got %d", static_cast<int64_t>(req.AdIDs.size())));
  for (size_t i = 0; i < req.AdIDs.size(); ++i)
    if (req.AdIDs[i].empty()) return fail(gofmt::sprintf("ad_ids[%d] is empty", static_cast<int64_t>(i)));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("ad_ids", req.AdIDs).text("adgroup_id", req.AdgroupID);
  return q.take();
}

Result<core::Answer<DiagnosisSearchHealthResponse>> GetDiagnosisSearchHealth(const core::Client& c,
                                                                             const DiagnosisSearchHealthRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildDiagnosisSearchHealthQuery(req));
  return core::decodeAnswer<DiagnosisSearchHealthResponse>(c.Get("/tool/diagnosis/search/health/", query));
}

}  // namespace qz::api::tool
