/*
 * Fetches the link requests for one creator and one invite link, sending both values as a GET
 * query. If either is empty, the call fails before the client is reached.
 */
#include "api/qzo/qzo.hpp"

namespace qz::api::qzo {

Result<core::Query> BuildCreatorLinkRequestGetQuery(const CreatorLinkRequestGetRequest& req) {
  if (req.CreatorID.empty()) return fail("creator_id is required");
  // The request field is InviteLink, but the query key and the error text use qzo_invite_link.
  if (req.InviteLink.empty()) return fail("qzo_invite_link is required");
  core::QueryBuilder q;
  q.set("creator_id", req.CreatorID).set("qzo_invite_link", req.InviteLink);
  return q.take();
}

Result<core::Answer<CreatorLinkRequestGetResponse>> GetCreatorLinkRequests(const core::Client& c,
                                                                           const CreatorLinkRequestGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCreatorLinkRequestGetQuery(req));
  return core::decodeAnswer<CreatorLinkRequestGetResponse>(c.Get("/qzo/creator/link/request/get/", query));
}

}  // namespace qz::api::qzo
