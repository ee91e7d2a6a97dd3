/*
 * Defines crm list, which fetches an advertiser's CRM Event Sets, optionally filtered by exact
 * name and by set IDs. call passes the session's advertiser ID and both filters straight to
 * api::crm::List, and human prints one line per set.
 */
#include "api/crm/crm.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::crm {

namespace list {

constexpr cli::Flag kName{.name = "name", .usage = "Exact-match filter on the set name"};
constexpr cli::Flag kEventSetIDs{.name = "event-set-ids", .kind = cli::FlagKind::StringSlice, .usage = "Filter by CRM Event Set IDs (comma-separated, up to 50)"};
constexpr const cli::Flag* kFlags[] = {&kName, &kEventSetIDs};

constexpr std::string_view kLong = R"(List the CRM Event Sets in an advertiser account.

Required:
  --advertiser-id   Global flag (also resolves from env/config)

Optional filters (an empty filter means none; given together, both must match):
  --name            Exact set name, 1-40 characters
  --event-set-ids   Up to 50 set IDs, comma-separated

An advertiser account holds at most 50 CRM Event Sets. The platform silently drops IDs it
does not know: compare the number of sets returned with the number requested.

Examples:
  qzcli crm list --human
  qzcli crm list --event-set-ids=7000000000000000001,7000000000000000002)";

Result<core::Answer<api::crm::ListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Filters are forwarded exactly as read from the flags; per the help, an empty filter means no
  // filtering.
  return api::crm::List(s.client, {s.settings.AdvertiserID, ctx.str(kName), ctx.list(kEventSetIDs)});
}

Status human(const api::crm::ListResponse& resp) {
  const auto& sets = resp.crm_event_sets;
  // An empty result is reported on stderr with a hint but still returns success, so stdout stays
  // empty.
  if (sets.empty()) {
    io::errln("no CRM Event Sets matched (check filters or create one with `qzcli crm create`)");
    return {};
  }
  // Each line holds the set ID, name and creation time, the same layout crm create prints.
  for (const auto& e : sets) gofmt::outf("%s  %s  created=%s\n", e.event_set_id, e.name, e.create_time);
  return {};
}

}  // namespace list

QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List CRM Event Sets in an advertiser account (GET /crm/list/)",
    .long_help = list::kLong,
    .flags = list::kFlags,
    .run = cli::Answered<list::call, list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::crm
