/*
 * Creates brand profiles from a typed request marshalled into a POST body. Lists them with a GET
 * query built from an account id, optional profile ids and paging values. Both paths check their
 * required strings before anything is sent.
 */
#include "api/qzo/qzo.hpp"

namespace qz::api::qzo {

// Checks the five create fields in declaration order and stops at the first empty one; a default
// Status is returned only when all five are set.
Status validateQcmBrandProfileCreate(const QcmBrandProfileCreateRequest& req) {
  if (req.qzo_qcm_account_id.empty()) return fail("qzo_qcm_account_id is required");
  if (req.brand_name.empty()) return fail("brand_name is required");
  if (req.brand_industry_id.empty()) return fail("brand_industry_id is required");
  if (req.brand_website.empty()) return fail("brand_website is required");
  if (req.logo_url.empty()) return fail("logo_url is required");
  return {};
}

Result<core::Answer<QcmBrandProfileCreateResponse>> CreateQcmBrandProfile(const core::Client& c,
                                                                          const QcmBrandProfileCreateRequest& req) {
  QZ_TRY(validateQcmBrandProfileCreate(req));
  return core::decodeAnswer<QcmBrandProfileCreateResponse>(
      c.Post("/qzo/qcm/brand/profile/create/", json::marshal(req)));
}

Result<core::Query> BuildQcmBrandProfileGetQuery(const QcmBrandProfileGetRequest& req) {
  if (req.QZOQCMAccountID.empty()) return fail("qzo_qcm_account_id is required");
  core::QueryBuilder q;
  // The profile id list is not checked, so an empty BrandProfileIDs still builds a query.
  q.set("qzo_qcm_account_id", req.QZOQCMAccountID).list("brand_profile_ids", req.BrandProfileIDs);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<QcmBrandProfileGetResponse>> GetQcmBrandProfile(const core::Client& c,
                                                                    const QcmBrandProfileGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildQcmBrandProfileGetQuery(req));
  return core::decodeAnswer<QcmBrandProfileGetResponse>(c.Get("/qzo/qcm/brand/profile/get/", query));
}

}  // namespace qz::api::qzo
