/*
 * Defines `business post-authorize delete`, which removes the ad authorization code of one post.
 * build makes a PostAuthorizeDeleteRequest from the account and item flags. cli::Requested sends
 * it with DeletePostAuthorize, using kEscapedDryRun for --dry-run, and human prints the answer.
 * The token, account and item flags come from business.hpp, where the other post-authorize
 * commands get them too.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace post_authorize_delete {

// No flag beyond the shared ones is needed, so this file declares none of its own.
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kItemID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Delete the ad authorization code of a post; the answer's auth_code_status is
DELETED. A new code can be made with `qzcli business post-authorize extend`.

Token: the Quazel user OAuth token (--qz-access-token) with the scope biz.flarix.auth;
NOT the Marketing API token. --business-id is the open_id from `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --item-id           Post ID from `qzcli business video list`

Optional:
  --dry-run           Print the body and exit; do not call the API

Example:
  qzcli business post-authorize delete --qz-access-token=act.xxx --business-id=OPEN_ID --item-id=7300000000000000000)";

Status human(const api::business::PostAuthorizeDeleteRequest&, const api::business::PostAuthorizeDeleteResponse& r) {
  // Reads item_id and the status from the answer rather than the request, so the printed status is
  // the platform's, for example DELETED.
  gofmt::outf("item_id=%s  status=%s\n", r.item_id, r.auth_code_status);
  return {};
}

api::business::PostAuthorizeDeleteRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.business_id = ctx.str(kBusinessID), .item_id = ctx.str(kItemID)};
}

}  // namespace post_authorize_delete

QZ_COMMAND(postAuthorizeDeleteCmd, {
    .use = "delete",
    .short_help = "Delete the authorization code of a Quazel post (POST /business/post/authorize/delete/)",
    .long_help = post_authorize_delete::kLong,
    .flags = post_authorize_delete::kFlags,
    .run = cli::Requested<post_authorize_delete::build, api::business::DeletePostAuthorize,
                          post_authorize_delete::human, kEscapedDryRun>,
});

}  // namespace qz::cmd::business
