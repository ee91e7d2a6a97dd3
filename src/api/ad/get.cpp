/*
 * Builds the /ad/get/ query from an AdGetRequest, refusing a missing advertiser or an out-of-range
 * page, and decodes the answer into ad records.
 */
#include "api/ad/ad.hpp"

namespace qz::api::ad {

Result<core::Query> BuildAdGetQuery(const AdGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // Page 0, the default, is not negative and passes; only a value such as -1 is refused.
  if (req.Page < 0) return fail("page must be ≥1, got " + std::to_string(req.Page));
  if (req.PageSize < 0 || req.PageSize > 1000)
    return fail("page_size must be 1-1000, got " + std::to_string(req.PageSize));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .list("fields", req.Fields)
      .list("exclude_field_types_in_response", req.ExcludeFieldTypesInResponse);
  q.filtering("filtering", req.Filtering);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<AdGetResponse>> GetAd(const core::Client& c, const AdGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAdGetQuery(req));
  return core::decodeAnswer<AdGetResponse>(c.Get("/ad/get/", query));
}

}  // namespace qz::api::ad
