/*
 * Fetches an authorized creator's profile by GET. The query holds a required creator id and an
 * optional list of requested fields. An empty creator id fails before the client is called.
 */
#include "api/qzo/qzo.hpp"

namespace qz::api::qzo {

Result<core::Query> BuildCreatorAuthorizedQuery(const CreatorAuthorizedRequest& req) {
  if (req.CreatorID.empty()) return fail("creator_id is required");
  core::QueryBuilder q;
  q.set("creator_id", req.CreatorID).list("fields", req.Fields);
  return q.take();
}

Result<core::Answer<CreatorAuthorizedResponse>> GetCreatorAuthorized(const core::Client& c,
                                                                     const CreatorAuthorizedRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCreatorAuthorizedQuery(req));
  return core::decodeAnswer<CreatorAuthorizedResponse>(c.Get("/qzo/creator/authorized/", query));
}

}  // namespace qz::api::qzo
