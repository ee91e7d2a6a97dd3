/*
 * Fetches a Business Center's advertiser attributes: BuildAdvertiserAttributeQuery checks bc_id
 * and encodes it, then GetAdvertiserAttribute sends the query as a GET and decodes the currency
 * and region-code lists.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildAdvertiserAttributeQuery(const GetAdvertiserAttributeRequest& req) {
  // An empty id fails here, before any request is built or sent.
  if (req.BcID.empty()) return fail("bc_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID);
  return q.take();
}

Result<core::Answer<GetAdvertiserAttributeResponse>> GetAdvertiserAttribute(const core::Client& c,
                                                                            const GetAdvertiserAttributeRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAdvertiserAttributeQuery(req));
  return core::decodeAnswer<GetAdvertiserAttributeResponse>(c.Get("/bc/advertiser/attribute/", query));
}

}  // namespace qz::api::bc
