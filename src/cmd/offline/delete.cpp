/*
 * Implements 'offline delete': build pairs the resolved advertiser with --event-set-id,
 * cli::Requested sends it through api::offline::Delete unless --dry-run is given, and human
 * confirms the deletion.
 */
#include "api/offline/offline.hpp"
#include "cli/runtime.hpp"
#include "cmd/offline/flags.hpp"
#include "core/io.hpp"

namespace qz::cmd::offline {

namespace delete_ {

constexpr const cli::Flag* kFlags[] = {&kEventSetID, &kSetDryRun};

constexpr std::string_view kLong = R"(Delete an Offline Event set.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --event-set-id    The set to delete (from 'qzcli offline get')

Optional:
  --dry-run   Print the request body and exit

The platform answers with an empty data object.

Example:
  qzcli offline delete --event-set-id=7000000000000000001)";

constexpr cli::DryRunForm kDry{.flag = kSetDryRun};

api::offline::DeleteRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // The advertiser always comes from the resolved settings, not from a flag of this command.
  return {s.settings.AdvertiserID, ctx.str(kEventSetID)};
}

Status human(const api::offline::DeleteRequest& req, const api::offline::DeleteResponse&) {
  io::errln("event set deleted");
  // The platform answers with an empty data object, so the deleted ID is echoed from the request
  // rather than from the response.
  io::outln(req.event_set_id);
  return {};
}

}  // namespace delete_

QZ_COMMAND(deleteCmd, {
    .use = "delete",
    .short_help = "Delete an Offline Event set (POST /offline/delete/)",
    .long_help = delete_::kLong,
    .flags = delete_::kFlags,
    .run = cli::Requested<delete_::build, api::offline::Delete, delete_::human, delete_::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::offline
