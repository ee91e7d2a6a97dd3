/*
 * Wraps the comment endpoints of the business API. Request types check their own required fields
 * in Validate. The list calls build a query and send it with GET, while create, delete, hide and
 * like pass the request to postValidated with their own path. Each call decodes the reply into a
 * typed Answer through core::decodeAnswer. Image upload sends a local file as a form field rather
 * than a JSON body.
 */
#include "api/business/business.hpp"

#include "core/upload.hpp"

namespace qz::api::business {

namespace comment {
// Messages shared by the Validate methods and the query builders below, so a missing ID reads the
// same whichever call reports it; each one names where the value comes from.
constexpr std::string_view kBusinessID = "business_id is required (open_id from /qz_user/oauth2/token/)";
constexpr std::string_view kVideoID = "video_id is required (item_id from /business/video/list/)";
constexpr std::string_view kCommentID = "comment_id is required (from /business/comment/list/)";
}  // namespace comment

// Checks run in order and the first failure is returned, so a request missing both business_id and
// video_id reports only business_id. A default Status is returned when every check passes.
Status CommentCreateRequest::Validate() const {
  if (business_id.empty()) return fail(std::string(comment::kBusinessID));
  if (video_id.empty()) return fail(std::string(comment::kVideoID));
  // Either kind of content is enough: text alone, image_uri alone or both pass. The check fails
  // only when both are empty.
  if (text.empty() && image_uri.empty()) return fail("either text or image_uri must be specified");
  return {};
}

Status CommentReplyCreateRequest::Validate() const {
  if (business_id.empty()) return fail(std::string(comment::kBusinessID));
  if (video_id.empty()) return fail(std::string(comment::kVideoID));
  if (comment_id.empty()) return fail(std::string(comment::kCommentID));
  // Replies accept a third content source, reply_image_url. Any one of the three being non-empty
  // passes.
  if (text.empty() && image_uri.empty() && reply_image_url.empty())
    return fail("one of text / image_uri / reply_image_url must be specified");
  return {};
}

Status CommentDeleteRequest::Validate() const {
  if (business_id.empty()) return fail("business_id is required");
  if (comment_id.empty()) return fail("comment_id is required");
  return {};
}

// Only the presence of action is checked; a value such as HIDE or UNHIDE is passed on without
// being matched.
Status CommentHideRequest::Validate() const {
  if (business_id.empty()) return fail("business_id is required");
  if (comment_id.empty()) return fail("comment_id is required");
  if (video_id.empty()) return fail("video_id is required");
  if (action.empty()) return fail("action is required (HIDE / UNHIDE)");
  return {};
}

Status CommentLikeRequest::Validate() const {
  if (business_id.empty()) return fail("business_id is required");
  if (comment_id.empty()) return fail("comment_id is required");
  if (action.empty()) return fail("action is required (LIKE / UNLIKE)");
  return {};
}

// Only the local path is required. BusinessID is optional and is handled in UploadCommentImage.
Status CommentImageUploadRequest::Validate() const {
  if (ImageFilePath.empty()) return fail("image_file is required");
  return {};
}

// Both IDs are checked before any key is added, so a failed check yields no partial query.
// Required keys go through set, and the optional ones go through list, boolean, text and positive.
Result<core::Query> BuildCommentListQuery(const CommentListRequest& req) {
  if (req.BusinessID.empty()) return fail(std::string(comment::kBusinessID));
  if (req.VideoID.empty()) return fail(std::string(comment::kVideoID));
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID).set("video_id", req.VideoID).list("comment_ids", req.CommentIDs);
  // IncludeReplies is tested before it is read. The key is added only when a value is held, and
  // that value, true or false, is then sent.
  if (req.IncludeReplies) q.boolean("include_replies", *req.IncludeReplies);
  q.text("status", req.Status)
      .text("sort_field", req.SortField)
      .text("sort_order", req.SortOrder)
      .positive("cursor", req.Cursor)
      .positive("max_count", req.MaxCount);
  return q.take();
}

// The query is built through QZ_TRY_ASSIGN before c.Get is called, so the checks in
// BuildCommentListQuery run ahead of the GET.
Result<core::Answer<CommentListResponse>> ListComments(const core::Client& c, const CommentListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCommentListQuery(req));
  return core::decodeAnswer<CommentListResponse>(c.Get("/business/comment/list/", query));
}

// A reply list needs comment_id in addition to the two IDs the comment list needs, checked third.
Result<core::Query> BuildCommentReplyListQuery(const CommentReplyListRequest& req) {
  if (req.BusinessID.empty()) return fail(std::string(comment::kBusinessID));
  if (req.VideoID.empty()) return fail(std::string(comment::kVideoID));
  if (req.CommentID.empty()) return fail(std::string(comment::kCommentID));
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID)
      .set("video_id", req.VideoID)
      .set("comment_id", req.CommentID)
      .text("status", req.Status)
      .text("sort_field", req.SortField)
      .text("sort_order", req.SortOrder)
      .positive("cursor", req.Cursor)
      .positive("max_count", req.MaxCount);
  return q.take();
}

Result<core::Answer<CommentReplyListResponse>> ListCommentReplies(const core::Client& c,
                                                                  const CommentReplyListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCommentReplyListQuery(req));
  return core::decodeAnswer<CommentReplyListResponse>(c.Get("/business/comment/reply/list/", query));
}

// CreateComment, CreateCommentReply, DeleteComment, HideComment and LikeComment differ only in
// path, request type and response type.
Result<core::Answer<CommentCreateResponse>> CreateComment(const core::Client& c, const CommentCreateRequest& req) {
  return postValidated<CommentCreateResponse>(c, "/business/comment/create/", req);
}

Result<core::Answer<CommentReplyCreateResponse>> CreateCommentReply(const core::Client& c,
                                                                    const CommentReplyCreateRequest& req) {
  return postValidated<CommentReplyCreateResponse>(c, "/business/comment/reply/create/", req);
}

Result<core::Answer<CommentDeleteResponse>> DeleteComment(const core::Client& c, const CommentDeleteRequest& req) {
  return postValidated<CommentDeleteResponse>(c, "/business/comment/delete/", req);
}

Result<core::Answer<CommentHideResponse>> HideComment(const core::Client& c, const CommentHideRequest& req) {
  return postValidated<CommentHideResponse>(c, "/business/comment/hide/", req);
}

Result<core::Answer<CommentLikeResponse>> LikeComment(const core::Client& c, const CommentLikeRequest& req) {
  return postValidated<CommentLikeResponse>(c, "/business/comment/like/", req);
}

// Validate runs first. The form then carries business_id only when BusinessID is non-empty, so an
// empty ID sends no field at all. The file at ImageFilePath goes under the field name image_file,
// which is the name Validate's message uses, and the last argument to uploadLocalFile is
// std::nullopt.
Result<core::Answer<CommentImageUploadResponse>> UploadCommentImage(const core::Client& c,
                                                                    const CommentImageUploadRequest& req) {
  QZ_TRY(req.Validate());
  core::FormFields fields;
  if (!req.BusinessID.empty()) fields.emplace_back("business_id", req.BusinessID);
  return core::decodeAnswer<CommentImageUploadResponse>(core::uploadLocalFile(
      c, "/business/comment/image/upload/", std::move(fields), "image_file", req.ImageFilePath, std::nullopt));
}

}  // namespace qz::api::business
