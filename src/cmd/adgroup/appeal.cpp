/*
 * Defines `adgroup appeal`, which posts an appeal for a rejected ad group. build maps the
 * advertiser ID and four flags into an AdgroupAppealRequest. cli::Requested chains build,
 * api::adgroup::AppealAdgroup and human. kDry covers --dry-run, which the usage says prints the
 * body and skips the API. human confirms the submission using the request's ad group ID.
 */
#include "api/adgroup/adgroup.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::adgroup {

namespace appeal {

using cli::FlagKind;

constexpr cli::Flag kAdgroupID{.name = "adgroup-id", .usage = "Ad group ID (required)", .required = true};
// Optional. It narrows the appeal to one ad in the group and is passed through unchanged whether
// set or not.
constexpr cli::Flag kAdID{.name = "ad-id", .usage = "Ad ID (optional)"};
constexpr cli::Flag kAppealReason{.name = "appeal-reason", .usage = "Appeal reason"};
// A repeatable StringSlice flag. Each URL given ends up in attachment_list.
constexpr cli::Flag kAttachment{.name = "attachment", .kind = FlagKind::StringSlice, .usage = "Attachment URL (repeatable)"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kAdgroupID, &kAdID, &kAppealReason, &kAttachment, &kDryRun};

constexpr std::string_view kLong = R"(Submit an appeal to request re-evaluation of a rejected ad group.

Required:
  --adgroup-id      Ad group ID

Optional:
  --ad-id           Ad ID, when appealing a specific ad in the group
  --appeal-reason   Why the ad group should be reviewed again
  --attachment      Attachment URL (repeatable)

Examples:
  qzcli adgroup appeal --adgroup-id=123 --appeal-reason="The landing page has been fixed"
  qzcli adgroup appeal --adgroup-id=123 --ad-id=456 --attachment=https://example.com/proof.png --dry-run)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Marshalled};

// Only reads flags and settings. human's first parameter has this same request type.
api::adgroup::AdgroupAppealRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .adgroup_id = ctx.str(kAdgroupID),
      .ad_id = ctx.str(kAdID),
      .appeal_reason = ctx.str(kAppealReason),
      .attachment_list = ctx.list(kAttachment),
  };
}

// Prints from the request because the response parameter is unnamed and never read.
Status human(const api::adgroup::AdgroupAppealRequest& req, const api::adgroup::AdgroupAppealResponse&) {
  gofmt::outf("appeal submitted for adgroup=%s\n", req.adgroup_id);
  return {};
}

}  // namespace appeal

QZ_COMMAND(appealCmd, {
    .use = "appeal",
    .short_help = "Appeal a rejected ad group (POST /adgroup/appeal/)",
    .long_help = appeal::kLong,
    .flags = appeal::kFlags,
    .run = cli::Requested<appeal::build, api::adgroup::AppealAdgroup, appeal::human, appeal::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::adgroup
