/*
 * Defines `session list`, which lists the active sessions of the Product Ordala Campaign named by
 * --campaign-id. call passes that id and the advertiser from the session settings to
 * ListOrdalaSessions. human prints each returned session on one line through output::PrintList, or
 * a fixed message when the list is empty.
 */
#include "api/campaign/ordala.hpp"
#include "cli/runtime.hpp"
#include "cmd/campaign/ordala/ordala.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::campaign {

namespace ordala_session_list {

constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Product Ordala Campaign ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kCampaignID};

constexpr std::string_view kLong = R"(List every active max delivery session (bid_type=NO_BID) and creative boost session
(bid_type=CREATIVE_NO_BID) of a Product Ordala Campaign.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)
  --campaign-id     Product Ordala Campaign ID

Note: Sessions that have ended cannot be retrieved here — use /campaign/ordala/session/get/.

Example:
  qzcli campaign ordala session list --campaign-id=CID)";

Result<core::Answer<api::campaign::OrdalaSessionListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::campaign::ListOrdalaSessions(s.client, s.settings.AdvertiserID, ctx.str(kCampaignID));
}

Status human(const api::campaign::OrdalaSessionListResponse& resp) {
  // Ended sessions are not part of this answer, so the empty message speaks of active sessions
  // only.
  return output::PrintList(resp.session_list, "no active sessions in this campaign", output::NoFooter{},
                           [](const api::campaign::OrdalaSession& x) {
                             // A view of the first product's id, or an empty view: never of a temporary.
                             const std::string_view spu =
                                 x.product_list.empty() ? std::string_view() : x.product_list.front().spu_id;
                             // Only the first product's spu_id is shown: a session with no
                             // products prints an empty spu= field, and one with several products
                             // shows just the first. The schedule_type follows the range in
                             // parentheses.
                             gofmt::outf("%s  bid=%s  budget=%.2f  spu=%s  schedule=%s..%s (%s)\n", x.session_id,
                                         x.bid_type, x.budget, spu, x.schedule_start_time, x.schedule_end_time,
                                         x.schedule_type);
                           });
}

}  // namespace ordala_session_list

QZ_COMMAND(ordalaSessionListCmd, {
    .use = "list",
    .short_help = "List active sessions in a Product Ordala Campaign (GET /campaign/ordala/session/list/)",
    .long_help = ordala_session_list::kLong,
    .flags = ordala_session_list::kFlags,
    .run = cli::Answered<ordala_session_list::call, ordala_session_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
