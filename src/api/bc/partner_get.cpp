/*
 * Pages through a business center's partners: BuildPartnerGetQuery requires bc_id and adds
 * filtering and paging, then GetPartner sends the query to /bc/partner/get/ and decodes the reply.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildPartnerGetQuery(const PartnerGetRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).filtering("filtering", req.Filtering).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<PartnerGetResponse>> GetPartner(const core::Client& c, const PartnerGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildPartnerGetQuery(req));
  return core::decodeAnswer<PartnerGetResponse>(c.Get("/bc/partner/get/", query));
}

}  // namespace qz::api::bc
