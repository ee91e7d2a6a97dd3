/*
 * Checks a status change for one or more comments: it needs an advertiser, at least one comment id
 * and an operation. It then posts the marshalled request and returns the raw data undecoded.
 */
#include "api/comment/comment.hpp"

namespace qz::api::comment {

Status UpdateStatusRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (comment_ids.empty()) return fail("comment_ids is required (at least one)");
  if (operation.empty()) return fail("operation is required");
  return {};
}

Result<core::Data> UpdateStatus(const core::Client& c, const UpdateStatusRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/comment/status/update/", json::marshal(req));
}

}  // namespace qz::api::comment
