#include "api/offline/offline.hpp"
#include "cli/runtime.hpp"
#include "cmd/offline/flags.hpp"
#include "core/io.hpp"
#include "core/output.hpp"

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const api::offline::DeleteRequest req{s.settings.AdvertiserID, ctx.str(kEventSetID)};
  if (ctx.boolean(kSetDryRun)) return cli::dryRunRecord(cli::kDryRunBody, req);
  QZ_TRY_ASSIGN(auto answer, api::offline::Delete(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  io::errln("event set deleted");
  io::outln(req.event_set_id);
  return {};
}

}  // namespace delete_

QZ_COMMAND(deleteCmd, {
    .use = "delete",
    .short_help = "Delete an Offline Event set (POST /offline/delete/)",
    .long_help = delete_::kLong,
    .flags = delete_::kFlags,
    .run = delete_::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::offline
