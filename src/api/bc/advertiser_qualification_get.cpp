/*
 * Lists a Business Center's advertiser qualifications: the builder checks bc_id and encodes it
 * with the optional filter and paging, and the getter sends that query and decodes the answer.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildAdvertiserQualificationQuery(const AdvertiserQualificationGetRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).filtering("filtering", req.Filtering).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<AdvertiserQualificationGetResponse>> GetAdvertiserQualifications(
    const core::Client& c, const AdvertiserQualificationGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAdvertiserQualificationQuery(req));
  return core::decodeAnswer<AdvertiserQualificationGetResponse>(c.Get("/bc/advertiser/qualification/get/", query));
}

}  // namespace qz::api::bc
