/*
 * Turns an AdgroupGetRequest into query parameters and sends it to /adgroup/get/. Only an empty
 * advertiser ID fails locally; fields, exclusions, the filter object and paging pass through.
 */
#include "api/adgroup/adgroup.hpp"

namespace qz::api::adgroup {

// No local bounds on page or page size: the platform judges them.
Result<core::Query> BuildAdgroupGetQuery(const AdgroupGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .list("fields", req.Fields)
      .list("exclude_field_types_in_response", req.ExcludeFieldTypesInResponse);
  // The whole optional filter goes under the single key filtering.
  q.filtering("filtering", req.Filtering);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<AdgroupGetResponse>> GetAdgroups(const core::Client& c, const AdgroupGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAdgroupGetQuery(req));
  return core::decodeAnswer<AdgroupGetResponse>(c.Get("/adgroup/get/", query));
}

}  // namespace qz::api::adgroup
