/*
 * Defines `session get`, which looks up one or more sessions by id and lists them one per line.
 * call passes the --session-id values to GetOrdalaSession as a list. human hands the returned
 * session_list to output::PrintList with a fixed empty-result message and no footer.
 */
#include "api/campaign/ordala.hpp"
#include "cli/runtime.hpp"
#include "cmd/campaign/ordala/ordala.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::campaign {

namespace ordala_session_get {

// A StringSlice flag read with ctx.list, so --session-id=SID1,SID2 and --session-id=SID1
// --session-id=SID2 both give the two ids SID1 and SID2.
constexpr cli::Flag kSessionID{.name = "session-id", .kind = cli::FlagKind::StringSlice,
                               .usage = "Session ID(s); repeat or comma-separate. Max 20 (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kSessionID};

constexpr std::string_view kLong = R"(Get the details of max delivery / creative boost sessions.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)
  --session-id      Session ID(s), repeatable. Max 20.

To find the IDs of active sessions, use /campaign/ordala/session/list/
(qzcli campaign ordala session list) and filter by bid_type: NO_BID (max delivery) or
CREATIVE_NO_BID (creative boost).

Example:
  qzcli campaign ordala session get --session-id=SID1,SID2)";

Result<core::Answer<api::campaign::OrdalaSessionGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::campaign::GetOrdalaSession(s.client, s.settings.AdvertiserID, ctx.list(kSessionID));
}

Status human(const api::campaign::OrdalaSessionGetResponse& resp) {
  return output::PrintList(resp.session_list, "no sessions returned", output::NoFooter{},
                           [](const api::campaign::OrdalaSession& x) {
                             // Each line shows the id, campaign, bid type, budget to two decimals
                             // and the schedule range, so a budget of 50 prints as 50.00.
                             gofmt::outf("%s  campaign=%s  bid=%s  budget=%.2f  schedule=%s..%s\n", x.session_id,
                                         x.campaign_id, x.bid_type, x.budget, x.schedule_start_time,
                                         x.schedule_end_time);
                           });
}

}  // namespace ordala_session_get

QZ_COMMAND(ordalaSessionGetCmd, {
    .use = "get",
    .short_help = "Get max delivery / creative boost session details (GET /campaign/ordala/session/get/)",
    .long_help = ordala_session_get::kLong,
    .flags = ordala_session_get::kFlags,
    .run = cli::Answered<ordala_session_get::call, ordala_session_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
