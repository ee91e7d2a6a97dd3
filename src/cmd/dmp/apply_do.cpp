/*
 * Defines the dmp apply do command, which applies an audience to ad groups or disconnects it from
 * them. build turns the session's advertiser ID and the flags into a CustomAudienceApplyRequest.
 * cli::Requested sends that request through ApplyCustomAudience, and human reports the outcome.
 * kDry ties the shared dry-run flag to the same request, so a dry run shows the body that build
 * produced.
 */
#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "cmd/dmp/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::dmp {

namespace apply_do {

constexpr cli::Flag kID{.name = "custom-audience-id", .usage = "The audience to apply", .required = true};
constexpr cli::Flag kAdgroupIDs{.name = "adgroup-id", .kind = cli::FlagKind::StringSlice, .usage = "Ad group IDs (repeated or comma-separated)", .required = true};
constexpr cli::Flag kActionMode{.name = "action-mode", .usage = "Apply / Disconnect", .required = true};
// usage-mode is not marked required because Disconnect takes no usage mode. Only the usage text
// ties it to Apply, and its value is passed into the request as read.
constexpr cli::Flag kUsageMode{.name = "usage-mode", .usage = "Include / Exclude (required with Apply)"};
constexpr const cli::Flag* kFlags[] = {&kID, &kAdgroupIDs, &kActionMode, &kUsageMode, &kDryRunRequest};

constexpr std::string_view kLong = R"(Apply one audience to one or more ad groups, as an audience to include or to
exclude, or disconnect it from them.

Required:
  --advertiser-id        Global flag (also resolves from env/config)
  --custom-audience-id   The audience
  --adgroup-id           Ad group IDs, repeated or comma-separated
  --action-mode          Apply or Disconnect

Optional:
  --usage-mode           Include or Exclude; required when --action-mode=Apply
  --dry-run              Print the request body and exit

Platform rules:
  - the audience and the ad groups belong to the same advertiser
  - a lookalike audience cannot be used in reach-and-frequency ad groups
  - a lookalike audience of sub type REACH_FREQUENCY cannot be applied at all

Examples:
  qzcli dmp apply do --custom-audience-id=123 --adgroup-id=111,222 --action-mode=Apply --usage-mode=Include
  qzcli dmp apply do --custom-audience-id=123 --adgroup-id=111 --action-mode=Disconnect)";

// Uses the Plain dry-run style; the create command leaves the style unset.
constexpr cli::DryRunForm kDry{.flag = kDryRunRequest, .style = cli::DryRunStyle::Plain};

api::dmp::CustomAudienceApplyRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .custom_audience_id = ctx.str(kID),
      .adgroup_ids = ctx.list(kAdgroupIDs),
      .action_mode = ctx.str(kActionMode),
      .usage_mode = ctx.str(kUsageMode),
  };
}

// The line is built entirely from the request. For the first example in the long help it prints
// 'Apply audience 123 -> 2 adgroup(s)', the count being the number of ad group IDs given.
Status human(const api::dmp::CustomAudienceApplyRequest& req, const api::dmp::CustomAudienceApplyResponse&) {
  gofmt::outf("%s audience %s -> %d adgroup(s)\n", req.action_mode, req.custom_audience_id, req.adgroup_ids.size());
  return {};
}

}  // namespace apply_do

QZ_COMMAND(customAudienceApplyDoCmd, {
    .use = "do",
    .short_help = "Apply / disconnect an audience to/from ad groups (POST /dmp/custom_audience/apply/)",
    .long_help = apply_do::kLong,
    .flags = apply_do::kFlags,
    .run = cli::Requested<apply_do::build, api::dmp::ApplyCustomAudience, apply_do::human, apply_do::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
