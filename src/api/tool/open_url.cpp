/*
 * Validates an open-URL request and sends its three fields as the query of a GET to
 * /tool/open_url/, decoding the answer into OpenURLResponse.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildOpenURLQuery(const OpenURLRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.URL.empty()) return fail("url is required");
  // An empty type gets its own message listing the choices; otherwise the oneOf test below would
  // report it only as an invalid value.
  if (req.URLType.empty())
    return fail("url_type is required (USER_PROFILE / VIDEO / HASHTAG_CHALLENGE / MUSIC / STICKER / STICKER_SHOOTER)");
  if (!oneOf(openURLTypes, req.URLType))
    return fail(gofmt::sprintf(
        "url_type %q invalid; want USER_PROFILE / VIDEO / HASHTAG_CHALLENGE / MUSIC / STICKER / STICKER_SHOOTER",
        req.URLType));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("url", req.URL).set("url_type", req.URLType);
  return q.take();
}

Result<core::Answer<OpenURLResponse>> GetOpenURL(const core::Client& c, const OpenURLRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildOpenURLQuery(req));
  return core::decodeAnswer<OpenURLResponse>(c.Get("/tool/open_url/", query));
}

}  // namespace qz::api::tool
