/*
 * Checks that both advertiser_id and url are non-empty, then sends them as query parameters to the
 * URL validation endpoint and decodes the answer.
 */
#include "api/tool/tool.hpp"

namespace qz::api::tool {

Result<core::Answer<URLValidateResponse>> ValidateURL(const core::Client& c, const URLValidateRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.URL.empty()) return fail("url is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("url", req.URL);
  return core::decodeAnswer<URLValidateResponse>(c.Get("/tool/url_validate/", q.query()));
}

}  // namespace qz::api::tool
