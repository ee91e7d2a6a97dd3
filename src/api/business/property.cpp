/*
 * Manages URL properties, either domains or URL prefixes, under an app that authenticates with
 * app_id and secret rather than an access token. Add, verify and delete each post a validated JSON
 * record through postNoAuth. The list call checks the same two credentials inline and sends them
 * as a GET query without a token.
 */
#include "api/business/business.hpp"

namespace qz::api::business {

// The checks stop at the first gap: the credentials come first, then url_property_meta must be
// present before its url and property_type are read through the pointer.
Status PropertyRequest::Validate() const {
  if (app_id.empty()) return fail("app_id is required");
  if (secret.empty()) return fail("secret is required (mandatory since 2025-10-15)");
  if (!url_property_meta) return fail("url_property_meta is required");
  if (url_property_meta->url.empty()) return fail("url_property_meta.url is required");
  // A property_type of 0 counts as unset; the message names 1 and 2 as the accepted values.
  if (url_property_meta->property_type == 0)
    return fail("url_property_meta.property_type is required (1=Domain, 2=URL prefix)");
  return {};
}

namespace property {
// Validate, then post the record without a token and decode the answer.
template <class Resp, class Req>
Result<core::Answer<Resp>> postNoAuth(const core::Client& c, std::string_view path, const Req& req) {
  // Validation runs before marshalling, so an invalid record never reaches PostNoAuth.
  QZ_TRY(req.Validate());
  return core::decodeAnswer<Resp>(c.PostNoAuth(path, json::marshal(req)));
}
}  // namespace property

Result<core::Answer<PropertyAddResponse>> AddProperty(const core::Client& c, const PropertyAddRequest& req) {
  return property::postNoAuth<PropertyAddResponse>(c, "/business/property/add/", req);
}

Result<core::Answer<PropertyVerifyResponse>> VerifyProperty(const core::Client& c, const PropertyVerifyRequest& req) {
  return property::postNoAuth<PropertyVerifyResponse>(c, "/business/property/verify/", req);
}

Result<core::Answer<PropertyDeleteResponse>> DeleteProperty(const core::Client& c, const PropertyDeleteRequest& req) {
  return property::postNoAuth<PropertyDeleteResponse>(c, "/business/property/delete/", req);
}

Result<core::Answer<PropertyListResponse>> ListProperty(const core::Client& c, const PropertyListRequest& req) {
  if (req.AppID.empty()) return fail("app_id is required");
  if (req.Secret.empty()) return fail("secret is required");
  core::QueryBuilder q;
  q.set("app_id", req.AppID).set("secret", req.Secret);
  // The secret travels in the query string, beside app_id.
  return core::decodeAnswer<PropertyListResponse>(c.GetNoAuth("/business/property/list/", q.query()));
}

}  // namespace qz::api::business
