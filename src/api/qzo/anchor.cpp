/*
 * Wraps the anchor endpoints. Creation posts the caller's raw JSON body after checking it against
 * qcmAnchorCreateRequiredFields. Listing builds a GET query from a typed request. Deletion
 * validates a typed request and marshals it into a POST body. Each call runs its check before it
 * reaches the client.
 */
#include "api/qzo/qzo.hpp"
#include "core/body.hpp"

namespace qz::api::qzo {

Status ValidateQcmAnchorCreateBody(std::string_view body) {
  return body::validateBodyHasFields(body, qcmAnchorCreateRequiredFields);
}

Result<core::Answer<QcmAnchorCreateSummary>> CreateQcmAnchor(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateQcmAnchorCreateBody(body));
  // The body is posted unchanged, so any extra fields it carries reach the endpoint too.
  return core::decodeAnswer<QcmAnchorCreateSummary>(c.Post("/qzo/qcm/anchor/create/", body));
}

Result<core::Query> BuildQcmAnchorGetQuery(const QcmAnchorGetRequest& req) {
  if (req.QZOQCMAccountID.empty()) return fail("qzo_qcm_account_id is required");
  core::QueryBuilder q;
  q.set("qzo_qcm_account_id", req.QZOQCMAccountID).list("anchor_ids", req.AnchorIDs);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<QcmAnchorGetResponse>> GetQcmAnchors(const core::Client& c, const QcmAnchorGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildQcmAnchorGetQuery(req));
  return core::decodeAnswer<QcmAnchorGetResponse>(c.Get("/qzo/qcm/anchor/get/", query));
}

Status QcmAnchorDeleteRequest::Validate() const {
  if (qzo_qcm_account_id.empty()) return fail("qzo_qcm_account_id is required");
  if (anchor_id.empty()) return fail("anchor_id is required");
  return {};
}

Result<core::Answer<QcmAnchorDeleteResponse>> DeleteQcmAnchor(const core::Client& c, const QcmAnchorDeleteRequest& req) {
  QZ_TRY(req.Validate());
  // Delete decodes with ObjectOrNull, while create and get use decodeAnswer's default policy.
  return core::decodeAnswer<QcmAnchorDeleteResponse>(c.Post("/qzo/qcm/anchor/delete/", json::marshal(req)),
                                                     core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::qzo
