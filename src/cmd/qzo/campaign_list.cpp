/*
 * Implements "qzo campaign list". call reads the account, an optional list of campaign IDs, a
 * campaign type and the paging flags into a QcmCampaignListRequest and sends it through
 * ListQcmCampaign. human prints one summary line per campaign, including its invite link, under a
 * footer in the Total paging style.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::qzo {

namespace campaign_list {

// At most 5 IDs, per the usage text; the list is forwarded without a length check here.
constexpr cli::Flag kCampaignIDs{.name = "campaign-ids", .kind = cli::FlagKind::StringSlice,
                                 .usage = "Campaign IDs (max 5)"};
constexpr cli::Flag kCampaignType{.name = "campaign-type", .usage = "CAMPAIGN / BRAND_LINK"};
constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
// The page size range of 1-5 is much smaller than in the brand-profile listing (1-100).
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-5 (default 5)"};
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kCampaignIDs, &kCampaignType, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the campaigns of a QZO Creator Marketplace account, with their invite
links, linked videos and country codes.

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)

Optional:
  --campaign-ids         Campaign IDs, at most 5
  --campaign-type        CAMPAIGN or BRAND_LINK
  --page                 Page number (default 1)
  --page-size            Page size 1-5 (default 5)

Example:
  qzcli qzo campaign list --qzo-qcm-account-id=123)";

// The paging flags are read with ctx.integer and passed straight into the request.
Result<core::Answer<api::qzo::QcmCampaignListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qzo::QcmCampaignListRequest req{.QZOQCMAccountID = ctx.str(kAccountID),
                                       .CampaignIDs = ctx.list(kCampaignIDs),
                                       .CampaignType = ctx.str(kCampaignType),
                                       .Page = ctx.integer(kPage),
                                       .PageSize = ctx.integer(kPageSize)};
  return api::qzo::ListQcmCampaign(s.client, req);
}

// The videos column prints c.video_ids.size(), the number of linked videos rather than their IDs.
// For example, a campaign with three linked posts shows videos=3.
Status human(const api::qzo::QcmCampaignListResponse& r) {
  return output::PrintList(r.campaigns, "no campaigns found", output::Page(r.page_info, output::Paging::Total),
                           [](const api::qzo::QcmCampaign& c) {
                             gofmt::outf("%s  %s  type=%s  brand=%s  videos=%d  invite=%s\n", c.campaign_id,
                                         c.campaign_name, c.campaign_type, c.brand_name, c.video_ids.size(),
                                         c.invite_link);
                           });
}

}  // namespace campaign_list

// Client access, matching the other qzo campaign commands.
QZ_COMMAND(qcmCampaignListCmd, {
    .use = "list",
    .short_help = "List QZO campaigns (GET /qzo/qcm/campaign/)",
    .long_help = campaign_list::kLong,
    .flags = campaign_list::kFlags,
    .run = cli::Answered<campaign_list::call, campaign_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
