/*
 * Serves the post authorization endpoints for one business post: extending the authorization,
 * reading its status, changing the ad-promotable setting, and deleting it. All four requests share
 * checkPost, which requires a business_id and an item_id. The three POST calls pass their record
 * to postValidated, while the status lookup builds a GET query with the same two keys and decodes
 * the answer.
 */
#include "api/business/business.hpp"

namespace qz::api::business {

namespace post_authorize {
// business_id is checked before item_id, so a request missing both reports only the business_id
// error.
Status checkPost(std::string_view businessID, std::string_view itemID) {
  if (businessID.empty()) return fail("business_id is required");
  if (itemID.empty()) return fail("item_id is required");
  return {};
}
}  // namespace post_authorize

Status PostAuthorizeRequest::Validate() const { return post_authorize::checkPost(business_id, item_id); }

Status PostAuthorizeDeleteRequest::Validate() const { return post_authorize::checkPost(business_id, item_id); }

Status PostAuthorizeSettingRequest::Validate() const {
  // The shared check runs first, so a missing business_id or item_id is reported ahead of the
  // is_ad_promotable error.
  QZ_TRY(post_authorize::checkPost(business_id, item_id));
  if (!is_ad_promotable) return fail("is_ad_promotable is required (true/false)");
  return {};
}

Result<core::Answer<PostAuthorizeResponse>> ExtendPostAuthorization(const core::Client& c,
                                                                    const PostAuthorizeRequest& req) {
  return postValidated<PostAuthorizeResponse>(c, "/business/post/authorize/", req);
}

Result<core::Query> BuildPostAuthorizeStatusQuery(const PostAuthorizeStatusRequest& req) {
  QZ_TRY(post_authorize::checkPost(req.BusinessID, req.ItemID));
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID).set("item_id", req.ItemID);
  return q.take();
}

Result<core::Answer<PostAuthorizeStatusResponse>> GetPostAuthorizeStatus(const core::Client& c,
                                                                         const PostAuthorizeStatusRequest& req) {
  // QZ_TRY_ASSIGN returns the builder's failure before any request is sent.
  QZ_TRY_ASSIGN(auto query, BuildPostAuthorizeStatusQuery(req));
  return core::decodeAnswer<PostAuthorizeStatusResponse>(c.Get("/business/post/authorize/status/", query));
}

Result<core::Answer<PostAuthorizeSettingResponse>> SetPostAuthorization(const core::Client& c,
                                                                        const PostAuthorizeSettingRequest& req) {
  return postValidated<PostAuthorizeSettingResponse>(c, "/business/post/authorize/setting/", req);
}

Result<core::Answer<PostAuthorizeDeleteResponse>> DeletePostAuthorize(const core::Client& c,
                                                                      const PostAuthorizeDeleteRequest& req) {
  return postValidated<PostAuthorizeDeleteResponse>(c, "/business/post/authorize/delete/", req);
}

}  // namespace qz::api::business
