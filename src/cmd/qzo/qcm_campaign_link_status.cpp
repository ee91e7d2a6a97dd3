/*
 * Lists a brand's requests to link creators' posts to its campaigns, filtered by campaign IDs,
 * creator handles and campaign type, with paging. call reads the flags into the request for
 * GetQcmCampaignLinkStatus. human prints one line per video with its campaign, status, type,
 * request ID, last reminder time and request count. cli::Answered pairs them.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace qcm_campaign_link_status {

// Both ID lists are comma-separated StringSlice flags; the cap of 50 each appears only in the
// usage text.
constexpr cli::Flag kCampaignIDs{.name = "campaign-ids", .kind = cli::FlagKind::StringSlice,
                                 .usage = "Campaign IDs (max 50)"};
constexpr cli::Flag kHandleNames{.name = "handle-names", .kind = cli::FlagKind::StringSlice,
                                 .usage = "Creator handles (max 50)"};
// One string, CAMPAIGN or BRAND_LINK, passed as typed.
constexpr cli::Flag kCampaignType{.name = "campaign-type", .usage = "CAMPAIGN / BRAND_LINK"};
constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
// kAccountID is the shared marketplace account flag and the only one the help lists as required.
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kCampaignIDs, &kHandleNames, &kCampaignType, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the brand's requests to link creators' posts to its campaigns, with their
states: IN_REVIEW, APPROVE, REJECTED or REVOKE.

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)

Optional:
  --campaign-ids         Campaign IDs, at most 50
  --handle-names         Creator handles, at most 50
  --campaign-type        CAMPAIGN or BRAND_LINK
  --page                 Page number (default 1)
  --page-size            Page size 1-50 (default 10)

Example:
  qzcli qzo qcm-campaign-link-status --qzo-qcm-account-id=123 --campaign-ids=456)";

Result<core::Answer<api::qzo::QcmCampaignLinkStatusResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qzo::QcmCampaignLinkStatusRequest req{.QZOQCMAccountID = ctx.str(kAccountID),
                                             .CampaignIDs = ctx.list(kCampaignIDs),
                                             .HandleNames = ctx.list(kHandleNames),
                                             .CampaignType = ctx.str(kCampaignType),
                                             .Page = ctx.integer(kPage),
                                             .PageSize = ctx.integer(kPageSize)};
  return api::qzo::GetQcmCampaignLinkStatus(s.client, req);
}

Status human(const api::qzo::QcmCampaignLinkStatusResponse& resp) {
  const auto& infos = resp.video_infos;
  // An empty answer is not an error: a message goes to errln and the status stays empty.
  if (infos.empty()) {
    io::errln("no video linking requests");
    return {};
  }
  // Each video yields one line, such as 7300000000000000000  campaign=456  status=IN_REVIEW
  // type=CAMPAIGN  link_request=789, then the reminder time and count=2. The reminder timestamp is
  // printed with %s, and the count is converted to int64_t for %d.
  for (const auto& v : infos)
    gofmt::outf("%s  campaign=%s  status=%s  type=%s  link_request=%s  reminded=%s  count=%d\n", v.video_id,
                v.campaign_id, v.status, v.campaign_type, v.link_request_id, v.last_reminded_timestamp,
                int64_t(v.number_of_requests));
  return {};
}

}  // namespace qcm_campaign_link_status

QZ_COMMAND(qcmCampaignLinkStatusCmd, {
    .use = "qcm-campaign-link-status",
    .short_help = "List QZO video linking requests as a brand (GET /qzo/qcm/campaign/link/status/)",
    .long_help = qcm_campaign_link_status::kLong,
    .flags = qcm_campaign_link_status::kFlags,
    .run = cli::Answered<qcm_campaign_link_status::call, qcm_campaign_link_status::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
