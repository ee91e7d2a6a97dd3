/*
 * Defines `business post-authorize extend`, which lengthens the validity of a post's ad
 * authorization code. build reads the account, item and day count into a PostAuthorizeRequest.
 * cli::Requested sends it with ExtendPostAuthorization under the kPlainDryRun form, and human
 * prints the resulting code and validity window. Unlike the setting command, it sends no toggle,
 * so it depends on authorization already being switched on, as the help warns.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace post_authorize_extend {

// kAuthorizationDays is optional here; the help says the platform applies its own default when it
// is left out.
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kItemID, &kAuthorizationDays, &cli::kDryRun};

constexpr std::string_view kLong = R"(Extend the validity of a post's ad authorization code. The days are added to the
existing validity (a 180-day code extended by 180 lasts 360 days); a deleted code is created
anew with the given validity. The post's ad authorization must first be switched on with
`qzcli business post-authorize setting --is-ad-promotable=true`, or the platform refuses.

Token: the Quazel user OAuth token (--qz-access-token) with the scope biz.flarix.auth;
NOT the Marketing API token. --business-id is the open_id from `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token      Quazel user OAuth access token
  --business-id          Business account open_id
  --item-id              Post ID from `qzcli business video list`

Optional:
  --authorization-days   7, 30, 60, 180 or 365 (platform default 30)
  --dry-run              Print the body and exit; do not call the API

Example:
  qzcli business post-authorize extend --qz-access-token=act.xxx --business-id=OPEN_ID \
    --item-id=7300000000000000000 --authorization-days=180)";

Status human(const api::business::PostAuthorizeRequest&, const api::business::PostAuthorizeResponse& r) {
  // The code passes through shortAuthCode before printing. The window and day count come from the
  // answer, so a 180-day code extended by 180 prints days=360.
  gofmt::outf("item_id=%s  auth_code=%s  start=%s  end=%s  days=%d\n", r.item_id, shortAuthCode(r.auth_code),
              r.auth_code_start_time, r.auth_code_end_time, r.authorization_days);
  return {};
}

api::business::PostAuthorizeRequest build(const cli::Ctx& ctx, const cli::Session&) {
  // authorization_days is taken from the flag as given. No check against 7, 30, 60, 180 or 365
  // happens here.
  return {.business_id = ctx.str(kBusinessID),
          .item_id = ctx.str(kItemID),
          .authorization_days = ctx.integer(kAuthorizationDays)};
}

}  // namespace post_authorize_extend

QZ_COMMAND(postAuthorizeExtendCmd, {
    .use = "extend",
    .short_help = "Extend the validity period of a Quazel post's ad authorization (POST /business/post/authorize/)",
    .long_help = post_authorize_extend::kLong,
    .flags = post_authorize_extend::kFlags,
    .run = cli::Requested<post_authorize_extend::build, api::business::ExtendPostAuthorization,
                          post_authorize_extend::human, kPlainDryRun>,
});

}  // namespace qz::cmd::business
