/*
 * Fetches category benchmark averages for one business. Both identifiers are checked first, with
 * hints in the error text, and are then sent as the business_id and business_category query
 * parameters.
 */
#include "api/business/business.hpp"

namespace qz::api::business {

Result<core::Answer<BenchmarkResponse>> GetBenchmark(const core::Client& c, const BenchmarkRequest& req) {
  if (req.BusinessID.empty()) return fail("business_id is required (open_id from /qz_user/oauth2/token/)");
  if (req.BusinessCategory.empty())
    return fail("business_category is required (e.g. ART_AND_CRAFTS, BEAUTY, GAMING — see docs for full list)");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID).set("business_category", req.BusinessCategory);
  return core::decodeAnswer<BenchmarkResponse>(c.Get("/business/benchmark/", q.query()));
}

}  // namespace qz::api::business
