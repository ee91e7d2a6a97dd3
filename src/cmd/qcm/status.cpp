/*
 * Defines `qcm status`, which asks whether the creator of a creator-marketplace post has
 * authorized it for ads. call puts the two required flags into a QZVideoStatusRequest and returns
 * GetQZVideoStatus's answer. cli::Answered then prints that answer through human. Unlike the
 * playable commands, this request carries no advertiser ID, and the command is registered with
 * client access rather than advertiser access.
 */
#include "api/qcm/qcm.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qcm {

namespace status {

constexpr cli::Flag kVideoID{
    .name = "video-id",
    .usage = "Video ID of a post made under the creator account (branded content linked by the invite link or code)",
    .required = true};
constexpr cli::Flag kQCMAccountID{
    .name = "qcm-account-id", .usage = "Creator marketplace account ID (from GET /qzo/oauth2/qcm/)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kVideoID, &kQCMAccountID};

constexpr std::string_view kLong = R"(Get whether the creator of a creator-marketplace post has authorized it for
Flarix Ads, and the post's authorization code once the creator has accepted.

Post IDs come from the marketplace's order listing or from the creator-programme campaign
listing (/qzo/qcm/campaign/, `qzcli qzo campaign list`).

The access token must be one authorized by a creator marketplace account, not an advertiser or
Business Center token.

Required:
  --video-id         The post (made under the creator account, linked by invite link or code)
  --qcm-account-id   The marketplace account (as listed by /qzo/oauth2/qcm/)

auth_status:
  WAITING    the creator has not answered yet
  REJECTED   the creator refused
  ACCEPTED   the creator accepted; auth_code holds the post's authorization code

Example:
  qzcli qcm status --video-id=7300000000000000000 --qcm-account-id=123)";

Result<core::Answer<api::qcm::QZVideoStatusResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qcm::QZVideoStatusRequest req{.VideoID = ctx.str(kVideoID), .QCMAccountID = ctx.str(kQCMAccountID)};
  return api::qcm::GetQZVideoStatus(s.client, req);
}

// The first line is always printed, with requested_authorization_days widened to int64_t for the
// %d verb. The remaining-request count shows only when it is above zero. The auth-code line, with
// its status and start..end window, shows only once auth_code is non-empty, which the help ties to
// ACCEPTED. For example, WAITING with 2 requests left prints the base line plus
// num_remaining_request=2.
Status human(const api::qcm::QZVideoStatusResponse& r) {
  gofmt::outf("video_id=%s  auth_status=%s  updated=%s  req_days=%d\n", r.video_id, r.auth_status,
              r.auth_status_updated_time, int64_t(r.requested_authorization_days));
  if (r.num_remaining_request > 0) gofmt::outf("  num_remaining_request=%d\n", int64_t(r.num_remaining_request));
  if (!r.auth_code.empty())
    gofmt::outf("  auth_code=%s  status=%s  valid=%s..%s\n", r.auth_code, r.auth_code_status, r.auth_code_start_time,
                r.auth_code_end_time);
  return {};
}

}  // namespace status

QZ_COMMAND(qzVideoStatusCmd, {
    .use = "status",
    .short_help = "Get Flarix Ads authorization status of a QZCM/QZO video (GET /qcm/qz_video/status/)",
    .long_help = status::kLong,
    .flags = status::kFlags,
    .run = cli::Answered<status::call, status::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qcm
