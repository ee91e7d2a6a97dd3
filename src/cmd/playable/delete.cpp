#include "api/playable/playable.hpp"
#include "cli/runtime.hpp"
#include "cmd/playable/playable.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::playable {

namespace delete_ {

constexpr cli::Flag kPlayableID{.name = "playable-id", .usage = "Playable creative ID (required)", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the JSON body that would be sent and exit, without calling the API"};
constexpr const cli::Flag* kFlags[] = {&kPlayableID, &kDryRun};

constexpr std::string_view kLong = R"(Delete a saved playable creative. Only saved creatives can be deleted.

A deleted creative gets the operation status DELETED and is still listed by
'qzcli playable get --operation-status=DELETED'.

Example:
  qzcli playable delete --playable-id=<PLAYABLE_ID>)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::playable::DeleteRequest req{.advertiser_id = s.settings.AdvertiserID, .playable_id = ctx.str(kPlayableID)};
  if (ctx.boolean(kDryRun)) return cli::dryRun(cli::kDryRunBody, json::marshal(req));
  QZ_TRY_ASSIGN(auto answer, api::playable::Delete(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("deleted playable_id=%s\n", answer.response.playable_id);
  return {};
}

}  // namespace delete_

QZ_COMMAND(deleteCmd, {
    .use = "delete",
    .short_help = "Delete a playable creative (POST /playable/delete/)",
    .long_help = delete_::kLong,
    .flags = delete_::kFlags,
    .run = delete_::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::playable
