/*
 * Defines the `post-authorize status` subcommand, which reads a business account ID and a post ID
 * from flags, asks the API for that post's ad authorization status and prints the result. call
 * builds the request from the flags and passes it, with the session client, to
 * GetPostAuthorizeStatus. human formats the decoded answer. QZ_COMMAND joins the two through
 * cli::Answered.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace post_authorize_status {

// The token flag is listed for the command but call never reads it; only the business ID and the
// post ID go into the request.
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kItemID};

constexpr std::string_view kLong = R"(Get the ad authorization status of a post, with its whole authorization code.

Token: the Quazel user OAuth token (--qz-access-token) with the scope biz.flarix.auth;
NOT the Marketing API token. --business-id is the open_id from `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --item-id           Post ID from `qzcli business video list`

auth_code_status:
  NOT_USED   generated, not yet used by an advertiser
  IN_USE     used by an ad
  EXPIRED    past its validity
A post never authorized, or whose code was deleted, gets an API error.

Example:
  qzcli business post-authorize status --qz-access-token=act.xxx --business-id=OPEN_ID --item-id=7300000000000000000)";

Status human(const api::business::PostAuthorizeStatusResponse& r) {
  gofmt::outf("item_id=%s  status=%s  days=%d  start=%s  end=%s\n", r.item_id, r.auth_code_status,
              r.authorization_days, r.auth_code_start_time, r.auth_code_end_time);
  // The auth_code line is printed only when the answer carries a non-empty code, so the human
  // output is one line or two.
  if (!r.auth_code.empty()) gofmt::outf("auth_code=%s\n", r.auth_code);
  return {};
}

Result<core::Answer<api::business::PostAuthorizeStatusResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::PostAuthorizeStatusRequest req{.BusinessID = ctx.str(kBusinessID), .ItemID = ctx.str(kItemID)};
  return api::business::GetPostAuthorizeStatus(s.client, req);
}

}  // namespace post_authorize_status

QZ_COMMAND(postAuthorizeStatusCmd, {
    .use = "status",
    .short_help = "Get the authorization status of a Quazel post (GET /business/post/authorize/status/)",
    .long_help = post_authorize_status::kLong,
    .flags = post_authorize_status::kFlags,
    .run = cli::Answered<post_authorize_status::call, post_authorize_status::human>,
});

}  // namespace qz::cmd::business
