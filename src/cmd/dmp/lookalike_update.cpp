#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "cmd/dmp/flags.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::dmp {

namespace lookalike_update {

constexpr cli::Flag kIDs{.name = "custom-audience-ids", .kind = cli::FlagKind::StringSlice, .usage = "Lookalike audience IDs to refresh", .required = true};
constexpr const cli::Flag* kFlags[] = {&kIDs, &kDryRunRequest};

constexpr std::string_view kLong = R"(Start a refresh of one or more lookalike audiences.

Required:
  --advertiser-id         Global flag (also resolves from env/config)
  --custom-audience-ids   Lookalike audience IDs, repeated or comma-separated

Optional:
  --dry-run               Print the request body and exit

The answer is an empty object: verify the refresh with 'dmp custom-audience get'.

Example:
  qzcli dmp custom-audience lookalike update --custom-audience-ids=123,456)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const api::dmp::LookalikeUpdateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .custom_audience_ids = ctx.list(kIDs),
  };
  if (ctx.boolean(kDryRunRequest)) return cli::dryRunRecord(cli::kDryRunBody, req);
  QZ_TRY_ASSIGN(auto answer, api::dmp::UpdateLookalike(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::errf("lookalike refresh requested for %d audience(s) (verify via 'dmp custom-audience get')\n",
              req.custom_audience_ids.size());
  for (const auto& id : req.custom_audience_ids) gofmt::outf("custom_audience_id=%s\n", id);
  return {};
}

}  // namespace lookalike_update

QZ_COMMAND(customAudienceLookalikeUpdateCmd, {
    .use = "update",
    .short_help = "Refresh lookalike audiences (POST /dmp/custom_audience/lookalike/update/)",
    .long_help = lookalike_update::kLong,
    .flags = lookalike_update::kFlags,
    .run = lookalike_update::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
