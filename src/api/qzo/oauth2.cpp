#include "api/qzo/qzo.hpp"

namespace qz::api::qzo {

// The app secret travels in the query as the endpoint requires; error texts that carry the
// address show it masked (the client's rule for secret query values).
Result<core::Query> BuildOauth2QCMQuery(const Oauth2QCMRequest& req) {
  if (req.AppID.empty()) return fail("app_id is required");
  if (req.Secret.empty()) return fail("secret is required");
  core::QueryBuilder q;
  q.set("app_id", req.AppID).set("secret", req.Secret);
  return q.take();
}

Result<core::Answer<Oauth2QCMResponse>> GetOauth2QCM(const core::Client& c, const Oauth2QCMRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildOauth2QCMQuery(req));
  return core::decodeAnswer<Oauth2QCMResponse>(c.Get("/qzo/oauth2/qcm/", query));
}

Result<core::Query> BuildOauth2InfoQuery(const Oauth2InfoRequest& req) {
  if (req.QZOQCMAccountID.empty()) return fail("qzo_qcm_account_id is required");
  core::QueryBuilder q;
  q.set("qzo_qcm_account_id", req.QZOQCMAccountID);
  return q.take();
}

Result<core::Answer<Oauth2InfoResponse>> GetOauth2Info(const core::Client& c, const Oauth2InfoRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildOauth2InfoQuery(req));
  return core::decodeAnswer<Oauth2InfoResponse>(c.Get("/qzo/oauth2/info/", query));
}

}  // namespace qz::api::qzo
