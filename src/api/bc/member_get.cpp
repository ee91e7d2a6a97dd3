/*
 * Pages through a business center's members; bc_id is the only field checked, while filtering,
 * page and page_size go into the query as given before the GET.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildMemberGetQuery(const MemberGetRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).filtering("filtering", req.Filtering).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<MemberGetResponse>> GetMember(const core::Client& c, const MemberGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMemberGetQuery(req));
  return core::decodeAnswer<MemberGetResponse>(c.Get("/bc/member/get/", query));
}

}  // namespace qz::api::bc
