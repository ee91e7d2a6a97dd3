/*
 * Checks a comment delete by marshalling it and requiring its six keys through
 * validateBodyHasFields. It then posts the marshalled record and returns the raw answer data
 * undecoded.
 */
#include "api/comment/comment.hpp"
#include "core/body.hpp"

namespace qz::api::comment {

Status DeleteRequest::Validate() const {
  return body::validateBodyHasFields(json::marshal(*this), {"advertiser_id", "ad_id", "quazel_item_id", "comment_id",
                                                            "identity_type", "identity_id"});
}

Result<core::Data> Delete(const core::Client& c, const DeleteRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/comment/delete/", json::marshal(req));
}

}  // namespace qz::api::comment
