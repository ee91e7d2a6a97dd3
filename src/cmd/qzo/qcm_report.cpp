/*
 * Implements qcm-report, a report on the videos linked to one marketplace campaign. call copies
 * every flag into a QcmReportRequest, including the country code, and hands it to GetQcmReport.
 * human prints a campaign summary to stderr and one summary line per video to stdout. Videos come
 * back as JSON objects rather than typed structs, so human reads only five metrics by key and
 * leaves the rest to the JSON output.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace qcm_report {

constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Marketplace campaign ID", .required = true};
constexpr cli::Flag kCountryCode{.name = "country-code",
                                 .usage = "One of the campaign's country codes (sent as the Country-Code header)",
                                 .required = true};
// Both date flags are copied into the request as read; the rule that they come as a pair appears
// only in the help text.
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "YYYY-MM-DD (UTC); give with --end-date"};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "YYYY-MM-DD (UTC); give with --start-date"};
constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-100 (default 25)"};
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kCampaignID, &kCountryCode, &kStartDate,
                                       &kEndDate,   &kPage,       &kPageSize};

constexpr std::string_view kLong = R"(Report on the performance of the videos linked to a creator-marketplace campaign.

The platform requires two headers: the access token, which must be authorized by the creator
marketplace account, and the country code, which must be one of the campaign's country codes
(shown by `qzcli qzo campaign list`).

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)
  --campaign-id          The campaign
  --country-code         One of the campaign's country codes (the Country-Code header)

Optional:
  --start-date, --end-date   YYYY-MM-DD (UTC). Giving both adds the daily statistics (available
                             for the last 90 days); giving neither leaves them out. The platform
                             wants the two together.
  --page                     Page number (default 1)
  --page-size                Page size 1-100 (default 25)

Most metrics (more than 80 per video) are only in the JSON output.

Example:
  qzcli qzo qcm-report --qzo-qcm-account-id=123 --campaign-id=456 --country-code=US)";

Result<core::Answer<api::qzo::QcmReportResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qzo::QcmReportRequest req{.QZOQCMAccountID = ctx.str(kAccountID),
                                 .CampaignID = ctx.str(kCampaignID),
                                 .StartDate = ctx.str(kStartDate),
                                 .EndDate = ctx.str(kEndDate),
                                 .Page = ctx.integer(kPage),
                                 .PageSize = ctx.integer(kPageSize),
                                 .CountryCode = ctx.str(kCountryCode)};
  return api::qzo::GetQcmReport(s.client, req);
}

Status human(const api::qzo::QcmReportResponse& r) {
  // The campaign header goes to stderr, so stdout carries only the per-video lines.
  gofmt::errf("campaign=%s country=%s type=%s channel=%s\n", r.campaign_id, r.country_code, r.campaign_type,
              r.campaign_channel_type);
  if (r.videos.empty()) {
    io::errln("no videos in report");
    return {};
  }
  // Missing keys resolve to this shared empty value. Because it is static, it outlives each
  // lookup, so the lambda can return a reference to it instead of dereferencing video.end().
  static const json::Any kNil;
  for (size_t i = 0; i < r.videos.size(); ++i) {
    const auto& video = r.videos[i];
    auto member = [&](const std::string& key) -> const json::Any& {
      auto it = video.find(key);
      return it == video.end() ? kNil : it->second;
    };
    // The ID sits one level down, under video_info. A video without video_info yields kNil for the
    // first step.
    const std::string videoID = member("video_info").member("video_id").string();
    // Metrics print with %v as whatever JSON values they hold, after the zero-based index, so the
    // first video's line starts '[0] video=' followed by its ID.
    gofmt::outf("[%d] video=%s views=%v reach=%v engagement=%v ad_cost=%v ad_impressions=%v\n", i, videoID,
                member("video_views"), member("reach"), member("engagement_count"), member("ad_cost"),
                member("ad_impressions"));
  }
  return {};
}

}  // namespace qcm_report

QZ_COMMAND(qcmReportCmd, {
    .use = "qcm-report",
    .short_help = "Reporting on QZO Creator Marketplace videos (GET /qzo/qcm/report/)",
    .long_help = qcm_report::kLong,
    .flags = qcm_report::kFlags,
    .run = cli::Answered<qcm_report::call, qcm_report::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
