/*
 * Implements 'offline get': call sends the resolved advertiser with the optional ID-list and name
 * filters to api::offline::Get, and human prints one line per returned set; cli::Answered joins
 * the two.
 */
#include "api/offline/offline.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::offline {

namespace get {

// A StringSlice flag read with ctx.list: --event-set-ids=7001,7002 yields two IDs, which the help
// says are sent as a JSON array.
constexpr cli::Flag kEventSetIDs{.name = "event-set-ids", .kind = cli::FlagKind::StringSlice, .usage = "Filter by event set IDs (comma-separated)"};
constexpr cli::Flag kName{.name = "name", .usage = "Filter by exact set name (max 40 chars)"};
constexpr const cli::Flag* kFlags[] = {&kEventSetIDs, &kName};

constexpr std::string_view kLong = R"(List the advertiser's Offline Event sets.

Required:
  --advertiser-id   Global flag (also resolves from env/config)

Optional filters:
  --event-set-ids   Set IDs, comma-separated (sent as a JSON array)
  --name            Exact set name, at most 40 characters

Given together, the filters intersect: a set matches only when its name and its ID are
both in the filters.

Examples:
  qzcli offline get --human
  qzcli offline get --event-set-ids=7000000000000000001,7000000000000000002
  qzcli offline get --name="Store purchases")";

Result<core::Answer<api::offline::GetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::offline::Get(s.client, {s.settings.AdvertiserID, ctx.list(kEventSetIDs), ctx.str(kName)});
}

Status human(const api::offline::GetResponse& resp) {
  const auto& sets = resp.event_set_list;
  // No match is not an error: a notice goes through errln and the command succeeds with no output
  // lines.
  if (sets.empty()) {
    io::errln("no event sets matched");
    return {};
  }
  for (const auto& e : sets) {
    // autoTrackingText turns the set's auto_tracking value into the printed text.
    gofmt::outf("%s  %s  auto_tracking=%s  created=%s  updated=%s\n", e.event_set_id, e.name,
                api::offline::autoTrackingText(e.auto_tracking), e.create_time, e.update_time);
  }
  return {};
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "List Offline Event sets (GET /offline/get/)",
    .long_help = get::kLong,
    .flags = get::kFlags,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::offline
