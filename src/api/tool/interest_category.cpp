/*
 * Fetches the interest category tree. The advertiser id is required and the version is bounded.
 * The language, placements and special industries pass unchecked into a GET to
 * /tool/interest_category/.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildInterestCategoryQuery(const InterestCategoryRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // Accepts Version 0, 1 or 2; -1 or 3 fails.
  if (req.Version < 0 || req.Version > 2) return fail(gofmt::sprintf("version must be 1 or 2, got %d", req.Version));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).positive("version", req.Version).text("language", req.Language);
  q.list("placements", req.Placements).list("special_industries", req.SpecialIndustries);
  return q.take();
}

Result<core::Answer<InterestCategoryResponse>> GetInterestCategory(const core::Client& c,
                                                                   const InterestCategoryRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildInterestCategoryQuery(req));
  return core::decodeAnswer<InterestCategoryResponse>(c.Get("/tool/interest_category/", query));
}

}  // namespace qz::api::tool
