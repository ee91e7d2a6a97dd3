/*
 * Changes an existing business center member, posting the request as JSON after checking that
 * bc_id and user_id are present.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Answer<MemberUpdateResponse>> UpdateMember(const core::Client& c, const MemberUpdateRequest& req) {
  if (req.bc_id.empty()) return fail("bc_id is required");
  if (req.user_id.empty()) return fail("user_id is required");
  return core::decodeAnswer<MemberUpdateResponse>(c.Post("/bc/member/update/", json::marshal(req)),
                                                  core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::bc
