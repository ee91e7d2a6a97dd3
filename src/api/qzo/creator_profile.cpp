/*
 * Holds four read-only marketplace lookups: onboarding status for a list of handles, one creator's
 * public profile, that creator's public videos, and the category labels. Each builds a GET query
 * after checking the account id and its own required value. It then decodes the matching response
 * type.
 */
#include "api/qzo/qzo.hpp"

namespace qz::api::qzo {

Result<core::Query> BuildQcmCreatorStatusQuery(const QcmCreatorStatusRequest& req) {
  if (req.QZOQCMAccountID.empty()) return fail("qzo_qcm_account_id is required");
  // At least one handle name is needed; the list is sent whole under handle_names.
  if (req.HandleNames.empty()) return fail("handle_names is required");
  core::QueryBuilder q;
  q.set("qzo_qcm_account_id", req.QZOQCMAccountID).list("handle_names", req.HandleNames);
  return q.take();
}

Result<core::Answer<QcmCreatorStatusResponse>> GetQcmCreatorStatus(const core::Client& c,
                                                                   const QcmCreatorStatusRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildQcmCreatorStatusQuery(req));
  return core::decodeAnswer<QcmCreatorStatusResponse>(c.Get("/qzo/qcm/creator/status/get/", query));
}

Result<core::Query> BuildQcmCreatorPublicQuery(const QcmCreatorPublicRequest& req) {
  if (req.QZOQCMAccountID.empty()) return fail("qzo_qcm_account_id is required");
  if (req.HandleName.empty()) return fail("handle_name is required");
  core::QueryBuilder q;
  // Both values go through set; the single handle is a string here, unlike the handle list of the
  // status lookup.
  q.set("qzo_qcm_account_id", req.QZOQCMAccountID).set("handle_name", req.HandleName);
  return q.take();
}

Result<core::Answer<QcmCreatorPublicResponse>> GetQcmCreatorPublic(const core::Client& c,
                                                                   const QcmCreatorPublicRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildQcmCreatorPublicQuery(req));
  return core::decodeAnswer<QcmCreatorPublicResponse>(c.Get("/qzo/qcm/creator/public/", query));
}

Result<core::Query> BuildQcmCreatorPublicVideoListQuery(const QcmCreatorPublicVideoListRequest& req) {
  if (req.QZOQCMAccountID.empty()) return fail("qzo_qcm_account_id is required");
  if (req.HandleName.empty()) return fail("handle_name is required");
  core::QueryBuilder q;
  // VideoIDs is an optional filter added after the handle.
  q.set("qzo_qcm_account_id", req.QZOQCMAccountID).set("handle_name", req.HandleName).list("video_ids", req.VideoIDs);
  // Cursor paging replaces page numbers for the public video list; the cursor key is added before
  // limit here, the reverse of the authorized video list.
  q.positive("cursor", req.Cursor).positive("limit", req.Limit);
  return q.take();
}

Result<core::Answer<QcmCreatorPublicVideoListResponse>> GetQcmCreatorPublicVideoList(
    const core::Client& c, const QcmCreatorPublicVideoListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildQcmCreatorPublicVideoListQuery(req));
  return core::decodeAnswer<QcmCreatorPublicVideoListResponse>(c.Get("/qzo/qcm/creator/public/video/list/", query));
}

Result<core::Query> BuildQcmCategoryLabelQuery(const QcmCategoryLabelRequest& req) {
  if (req.QZOQCMAccountID.empty()) return fail("qzo_qcm_account_id is required");
  // label_type is required, but its value is not checked against any set of types.
  if (req.LabelType.empty()) return fail("label_type is required");
  core::QueryBuilder q;
  q.set("qzo_qcm_account_id", req.QZOQCMAccountID).set("label_type", req.LabelType);
  return q.take();
}

Result<core::Answer<QcmCategoryLabelResponse>> GetQcmCategoryLabel(const core::Client& c,
                                                                   const QcmCategoryLabelRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildQcmCategoryLabelQuery(req));
  return core::decodeAnswer<QcmCategoryLabelResponse>(c.Get("/qzo/qcm/category/label/", query));
}

}  // namespace qz::api::qzo
