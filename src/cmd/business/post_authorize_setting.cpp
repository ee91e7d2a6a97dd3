/*
 * Defines `business post-authorize setting`, which switches a post's ad authorization on or off.
 * build turns the flags into a PostAuthorizeSettingRequest, and cli::Requested sends it with
 * SetPostAuthorization under kPlainDryRun. human chooses its output from the request's toggle,
 * because the answer depends on the direction: switching on returns a new code and window,
 * switching off an empty object.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace post_authorize_setting {

// Required and Bool, so the request always carries the toggle, including false.
constexpr cli::Flag kIsAdPromotable{.name = "is-ad-promotable", .kind = cli::FlagKind::Bool,
                                    .usage = "true: switch ad authorization on; false: switch it off", .required = true};
// Takes the same day-count flag as extend. The help says it only matters when switching on, but
// build copies it into the request in both directions.
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken,     &kBusinessID, &kItemID, &kIsAdPromotable,
                                       &kAuthorizationDays, &cli::kDryRun};

constexpr std::string_view kLong = R"(Switch the ad-authorization toggle of a post on or off. Switching on returns a
fresh authorization code with its validity window; switching off returns an empty object.
An existing authorization is extended with `qzcli business post-authorize extend`. A post
used by an active Flarix Ad cannot be switched off until that campaign or ad is paused.

Token: the Quazel user OAuth token (--qz-access-token) with the scope biz.flarix.auth;
NOT the Marketing API token. --business-id is the open_id from `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token      Quazel user OAuth access token
  --business-id          Business account open_id
  --item-id              Post ID from `qzcli business video list`
  --is-ad-promotable     true or false (always sent)

Optional:
  --authorization-days   7, 30, 60, 180 or 365 (platform default 30; only when switching on)
  --dry-run              Print the body and exit; do not call the API

Example:
  qzcli business post-authorize setting --qz-access-token=act.xxx --business-id=OPEN_ID \
    --item-id=7300000000000000000 --is-ad-promotable=true --authorization-days=30)";

api::business::PostAuthorizeSettingRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.business_id = ctx.str(kBusinessID),
          .item_id = ctx.str(kItemID),
          .is_ad_promotable = ctx.boolean(kIsAdPromotable),
          .authorization_days = ctx.integer(kAuthorizationDays)};
}

// Reads the toggle from the request, because the answer alone cannot show which way the switch
// went.
Status human(const api::business::PostAuthorizeSettingRequest& req,
             const api::business::PostAuthorizeSettingResponse& r) {
  // is_ad_promotable is read through *. When it is false, only the request's item_id is printed,
  // because the answer carries no fields to show.
  if (!*req.is_ad_promotable) {
    gofmt::outf("disabled  item_id=%s\n", req.item_id);
    return {};
  }
  // The on path reads everything from the answer. It prints the code through shortAuthCode,
  // together with the start, the end and the day count the platform returned.
  gofmt::outf("enabled  item_id=%s  auth_code=%s  start=%s  end=%s  days=%d\n", r.item_id, shortAuthCode(r.auth_code),
              r.auth_code_start_time, r.auth_code_end_time, r.authorization_days);
  return {};
}

}  // namespace post_authorize_setting

QZ_COMMAND(postAuthorizeSettingCmd, {
    .use = "setting",
    .short_help = "Enable or disable the ad-authorization toggle on a Quazel post (POST /business/post/authorize/setting/)",
    .long_help = post_authorize_setting::kLong,
    .flags = post_authorize_setting::kFlags,
    .run = cli::Requested<post_authorize_setting::build, api::business::SetPostAuthorization,
                          post_authorize_setting::human, kPlainDryRun>,
});

}  // namespace qz::cmd::business
