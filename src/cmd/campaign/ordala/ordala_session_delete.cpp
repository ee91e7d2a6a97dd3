#include "api/campaign/ordala.hpp"
#include "cli/runtime.hpp"
#include "cmd/campaign/ordala/ordala.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::campaign {

namespace ordala_session_delete {

constexpr cli::Flag kSessionID{.name = "session-id", .usage = "Session ID to delete (required)", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kSessionID, &kDryRun};

constexpr std::string_view kLong = R"(Delete one max delivery session of a product, or one creative boost session of a
video, in an active Product Ordala Campaign.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)
  --session-id      Session ID to delete

Use --dry-run to preview the body without calling the API.

Example:
  qzcli campaign ordala session delete --session-id=SID)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const std::string& sessionID = ctx.str(kSessionID);
  if (ctx.boolean(kDryRun))
    return cli::dryRunRecord(cli::kDryRunBody, api::campaign::OrdalaSessionDeleteRequest{s.settings.AdvertiserID, sessionID},
                             cli::DryRunStyle::Plain);
  QZ_TRY_ASSIGN(auto answer, api::campaign::DeleteOrdalaSession(s.client, s.settings.AdvertiserID, sessionID));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::errf("session %s deleted\n", sessionID);
  return {};
}

}  // namespace ordala_session_delete

QZ_COMMAND(ordalaSessionDeleteCmd, {
    .use = "delete",
    .short_help = "Delete a max delivery / creative boost session (POST /campaign/ordala/session/delete/)",
    .long_help = ordala_session_delete::kLong,
    .flags = ordala_session_delete::kFlags,
    .run = ordala_session_delete::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
