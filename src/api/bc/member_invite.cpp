/*
 * Invites people by email to a business center with one role; bc_id, emails and user_role must all
 * be non-empty before the request is posted as JSON.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Answer<MemberInviteResponse>> InviteMember(const core::Client& c, const MemberInviteRequest& req) {
  if (req.bc_id.empty()) return fail("bc_id is required");
  if (req.emails.empty()) return fail("emails is required");
  if (req.user_role.empty()) return fail("user_role is required");
  return core::decodeAnswer<MemberInviteResponse>(c.Post("/bc/member/invite/", json::marshal(req)),
                                                  core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::bc
