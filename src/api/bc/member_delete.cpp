/*
 * Removes a business center member or revokes an invitation by posting the request as JSON.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Answer<MemberDeleteResponse>> DeleteMember(const core::Client& c, const MemberDeleteRequest& req) {
  if (req.bc_id.empty()) return fail("bc_id is required");
  // Either identifier is enough on its own; a request with neither fails before sending.
  if (req.user_id.empty() && req.user_email.empty())
    return fail("either user_id (remove member) or user_email (revoke invitation) is required");
  return core::decodeAnswer<MemberDeleteResponse>(c.Post("/bc/member/delete/", json::marshal(req)),
                                                  core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::bc
