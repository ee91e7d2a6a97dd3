/*
 * Implements `dmp share start`. build puts the resolved advertiser and two required lists, the
 * audience IDs and the target advertiser IDs, into a CustomAudienceShareRequest, which
 * cli::Requested sends with api::dmp::ShareCustomAudience. Dry runs use the plain style. human
 * reports two counts, both taken from the request.
 */
#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "cmd/dmp/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::dmp {

namespace share_start {

// The flag name is singular, but its kind is StringSlice. The 1-10 bound, like the one on
// --shared-advertiser-id, is stated in the usage and help text.
constexpr cli::Flag kIDs{.name = "custom-audience-id", .kind = cli::FlagKind::StringSlice, .usage = "Audience IDs to share (1-10)", .required = true};
// Per the help text, the target advertisers must belong to the same Business Center, and the
// caller must be the account's owner, an Admin or an Operator.
constexpr cli::Flag kSharedIDs{.name = "shared-advertiser-id", .kind = cli::FlagKind::StringSlice, .usage = "Advertiser IDs of the same Business Center (1-10)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kIDs, &kSharedIDs, &kDryRunRequest};

constexpr std::string_view kLong = R"(Share custom and lookalike audiences with other advertisers of the same
Business Center. The caller must be the ad account's owner, an Admin or an Operator.

Required:
  --advertiser-id          Global flag (also resolves from env/config)
  --custom-audience-id     Audience IDs, repeated or comma-separated (1-10)
  --shared-advertiser-id   Advertiser IDs of the same Business Center (1-10)

Optional:
  --dry-run                Print the request body and exit

Audiences that may be shared: customer file, segment, engagement, app activity,
website traffic and lookalike audiences.

Example:
  qzcli dmp share start --custom-audience-id=123,456 --shared-advertiser-id=789)";

constexpr cli::DryRunForm kDry{.flag = kDryRunRequest, .style = cli::DryRunStyle::Plain};

api::dmp::CustomAudienceShareRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .custom_audience_ids = ctx.list(kIDs),
      .shared_advertiser_ids = ctx.list(kSharedIDs),
  };
}

Status human(const api::dmp::CustomAudienceShareRequest& req, const api::dmp::CustomAudienceShareResponse&) {
  // Both counts come from the request. For example, --custom-audience-id=123,456
  // --shared-advertiser-id=789 prints "shared 2 audience(s) with 1 advertiser(s)".
  gofmt::outf("shared %d audience(s) with %d advertiser(s)\n", req.custom_audience_ids.size(),
              req.shared_advertiser_ids.size());
  return {};
}

}  // namespace share_start

QZ_COMMAND(customAudienceShareStartCmd, {
    .use = "start",
    .short_help = "Share audiences with other advertisers in the same BC (POST /dmp/custom_audience/share/)",
    .long_help = share_start::kLong,
    .flags = share_start::kFlags,
    .run = cli::Requested<share_start::build, api::dmp::ShareCustomAudience, share_start::human, share_start::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
