#include "api/comment/comment.hpp"
#include "core/body.hpp"

namespace qz::api::comment {

// Every key of the record is a text, so the body's emptiness rules name exactly the empty ones.
Status PostCommentRequest::Validate() const {
  return body::validateBodyHasFields(json::marshal(*this), {"advertiser_id", "ad_id", "quazel_item_id", "comment_id",
                                                            "comment_type", "text", "identity_type", "identity_id"});
}

Result<core::Answer<PostCommentResponse>> PostComment(const core::Client& c, const PostCommentRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<PostCommentResponse>(c.Post("/comment/post/", json::marshal(req)));
}

}  // namespace qz::api::comment
