/*
 * Implements `dmp share cancel`. build copies the required audience ID, the optional shared
 * advertiser ID and the resolved advertiser into a CustomAudienceShareCancelRequest.
 * cli::Requested sends it with api::dmp::CancelCustomAudienceShare, and human confirms from the
 * request. Dry runs use the plain style.
 */
#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "cmd/dmp/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::dmp {

namespace share_cancel {

constexpr cli::Flag kID{.name = "custom-audience-id", .usage = "The audience to stop sharing", .required = true};
// The value is read with ctx.str and left empty when absent. Per the help text, setting it limits
// the revocation to that one advertiser.
constexpr cli::Flag kSharedID{.name = "shared-advertiser-id", .usage = "Only revoke the share with this advertiser"};
constexpr const cli::Flag* kFlags[] = {&kID, &kSharedID, &kDryRunRequest};

constexpr std::string_view kLong = R"(Cancel the sharing of an audience.

Required:
  --advertiser-id          Global flag (also resolves from env/config)
  --custom-audience-id     The audience to stop sharing

Optional:
  --shared-advertiser-id   Set only to revoke an audience previously shared with this
                           one advertiser
  --dry-run                Print the request body and exit

Example:
  qzcli dmp share cancel --custom-audience-id=123 --shared-advertiser-id=789)";

constexpr cli::DryRunForm kDry{.flag = kDryRunRequest, .style = cli::DryRunStyle::Plain};

api::dmp::CustomAudienceShareCancelRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .custom_audience_id = ctx.str(kID),
      .shared_advertiser_id = ctx.str(kSharedID),
  };
}

Status human(const api::dmp::CustomAudienceShareCancelRequest& req,
             const api::dmp::CustomAudienceShareCancelResponse&) {
  // Only the audience ID is echoed, even when the cancel was limited to one advertiser, and the
  // response is not used.
  gofmt::outf("canceled share for audience %s\n", req.custom_audience_id);
  return {};
}

}  // namespace share_cancel

QZ_COMMAND(customAudienceShareCancelCmd, {
    .use = "cancel",
    .short_help = "Cancel sharing of an audience (POST /dmp/custom_audience/share/cancel/)",
    .long_help = share_cancel::kLong,
    .flags = share_cancel::kFlags,
    .run = cli::Requested<share_cancel::build, api::dmp::CancelCustomAudienceShare, share_cancel::human, share_cancel::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
