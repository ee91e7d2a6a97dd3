/*
 * Covers the marketplace campaign calls. Listing and link-status lookups build GET queries from
 * PascalCase request structs. Create, update and link marshal snake_case structs into POST bodies.
 * Each function checks its required strings before the client call, and the three POST calls
 * decode with decodeAnswer's default policy.
 */
#include "api/qzo/qzo.hpp"

namespace qz::api::qzo {

Result<core::Query> BuildQcmCampaignListQuery(const QcmCampaignListRequest& req) {
  if (req.QZOQCMAccountID.empty()) return fail("qzo_qcm_account_id is required");
  core::QueryBuilder q;
  // The builder does not check campaign_type or the campaign id list, so both go in as optional
  // filters, campaign_type through text rather than set.
  q.set("qzo_qcm_account_id", req.QZOQCMAccountID)
      .list("campaign_ids", req.CampaignIDs)
      .text("campaign_type", req.CampaignType);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<QcmCampaignListResponse>> ListQcmCampaign(const core::Client& c, const QcmCampaignListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildQcmCampaignListQuery(req));
  return core::decodeAnswer<QcmCampaignListResponse>(c.Get("/qzo/qcm/campaign/", query));
}

Result<core::Answer<QcmCampaignCreateResponse>> CreateQcmCampaign(const core::Client& c,
                                                                  const QcmCampaignCreateRequest& req) {
  // Only the account id is checked here; campaign_type, the names and every other member go to the
  // endpoint as given.
  if (req.qzo_qcm_account_id.empty()) return fail("qzo_qcm_account_id is required");
  return core::decodeAnswer<QcmCampaignCreateResponse>(c.Post("/qzo/qcm/campaign/create/", json::marshal(req)));
}

Result<core::Answer<QcmCampaignUpdateResponse>> UpdateQcmCampaign(const core::Client& c,
                                                                  const QcmCampaignUpdateRequest& req) {
  // Update needs three ids, checked in this order, so a request lacking both campaign_id and
  // campaign_type fails naming campaign_id.
  if (req.qzo_qcm_account_id.empty()) return fail("qzo_qcm_account_id is required");
  if (req.campaign_id.empty()) return fail("campaign_id is required");
  if (req.campaign_type.empty()) return fail("campaign_type is required");
  return core::decodeAnswer<QcmCampaignUpdateResponse>(c.Post("/qzo/qcm/campaign/update/", json::marshal(req)));
}

Result<core::Answer<QcmCampaignLinkResponse>> LinkQcmCampaign(const core::Client& c, const QcmCampaignLinkRequest& req) {
  // Linking needs all four strings; the value of action is passed through without checking which
  // action it names.
  if (req.qzo_qcm_account_id.empty()) return fail("qzo_qcm_account_id is required");
  if (req.campaign_id.empty()) return fail("campaign_id is required");
  if (req.video_id.empty()) return fail("video_id is required");
  if (req.action.empty()) return fail("action is required");
  return core::decodeAnswer<QcmCampaignLinkResponse>(c.Post("/qzo/qcm/campaign/link/", json::marshal(req)));
}

Result<core::Query> BuildQcmCampaignLinkStatusQuery(const QcmCampaignLinkStatusRequest& req) {
  if (req.QZOQCMAccountID.empty()) return fail("qzo_qcm_account_id is required");
  core::QueryBuilder q;
  // Campaign ids and handle names are both optional filters; only the account id is enforced
  // before the query is built.
  q.set("qzo_qcm_account_id", req.QZOQCMAccountID)
      .list("campaign_ids", req.CampaignIDs)
      .list("handle_names", req.HandleNames)
      .text("campaign_type", req.CampaignType);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<QcmCampaignLinkStatusResponse>> GetQcmCampaignLinkStatus(const core::Client& c,
                                                                             const QcmCampaignLinkStatusRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildQcmCampaignLinkStatusQuery(req));
  return core::decodeAnswer<QcmCampaignLinkStatusResponse>(c.Get("/qzo/qcm/campaign/link/status/", query));
}

}  // namespace qz::api::qzo
