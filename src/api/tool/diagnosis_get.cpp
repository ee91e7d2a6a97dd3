/*
 * Fetches diagnoses for an advertiser. Only the advertiser id is checked; Filter passes unchecked
 * to the builder's filtering step, and the answer of a GET to /tool/diagnosis/get/ is decoded.
 */
#include "api/tool/tool.hpp"

namespace qz::api::tool {

Result<core::Query> BuildDiagnosisGetQuery(const DiagnosisGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).filtering("filtering", req.Filter);
  return q.take();
}

Result<core::Answer<DiagnosisGetResponse>> GetDiagnosis(const core::Client& c, const DiagnosisGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildDiagnosisGetQuery(req));
  return core::decodeAnswer<DiagnosisGetResponse>(c.Get("/tool/diagnosis/get/", query));
}

}  // namespace qz::api::tool
