/*
 * Submits an appeal for a rejected Auvana ad. build fills an AdAppealRequest from the session's
 * advertiser ID and the flags, cli::Requested sends it through AppealAd, and human confirms using
 * the ad ID from the request. kDryRunPrintBody and kPrintBodyDry come from the shared auvana
 * header and set the dry-run form.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

namespace ad_appeal {

constexpr cli::Flag kAdID{.name = "ad-id", .usage = "Auvana ad ID", .required = true};
constexpr cli::Flag kAppealReason{.name = "appeal-reason", .usage = "Reason for the appeal"};
constexpr cli::Flag kAttachment{.name = "attachment", .kind = cli::FlagKind::StringSlice, .usage = "Attachment URL (repeatable; max 100)"};
constexpr const cli::Flag* kFlags[] = {&kAdID, &kAppealReason, &kAttachment, &kDryRunPrintBody};

constexpr std::string_view kLong = R"(Submit an appeal to request re-evaluation of a rejected Upgraded Auvana Ad.

After submitting, wait and then call /auvana/ad/review_info/ (qzcli auvana ad review-info) to see
the appeal status and the updated review status.

Required:
  --ad-id           Auvana ad ID

Optional:
  --appeal-reason   Free-form reason for the appeal.
  --attachment      Attachment URL (repeatable; at most 100)

Examples:
  qzcli auvana ad appeal --ad-id=789
  qzcli auvana ad appeal --ad-id=789 --appeal-reason="not violating policy" --attachment=https://example.com/proof.png)";

// Only --ad-id is required. The reason may be empty, and the attachment list is copied from the
// repeatable flag without enforcing the limit of 100 in its usage text.
api::auvana::AdAppealRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .auvana_ad_id = ctx.str(kAdID),
      .appeal_reason = ctx.str(kAppealReason),
      .attachment_list = ctx.list(kAttachment),
  };
}

// The response is unnamed and never read, so the confirmation depends only on the request.
Status human(const api::auvana::AdAppealRequest& req, const api::auvana::AdAppealResponse&) {
  gofmt::outf("appeal submitted for ad=%s\n", req.auvana_ad_id);
  return {};
}

}  // namespace ad_appeal

QZ_COMMAND(adAppealCmd, {
    .use = "appeal",
    .short_help = "Appeal rejection of a Auvana ad (POST /auvana/ad/appeal/)",
    .long_help = ad_appeal::kLong,
    .flags = ad_appeal::kFlags,
    .run = cli::Requested<ad_appeal::build, api::auvana::AppealAd, ad_appeal::human, kPrintBodyDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
