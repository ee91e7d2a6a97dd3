#include "api/crm/crm.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::crm {

namespace create {

constexpr cli::Flag kName{.name = "name", .usage = "CRM Event Set name (1-40 chars, unique)", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kName, &kDryRun};

constexpr std::string_view kLong = R"(Create a CRM Event Set in the advertiser account.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --name            1-40 characters; the platform trims blanks, requires the trimmed name
                    to be non-empty and rejects duplicate names

Optional:
  --dry-run   Print the request body and exit

Limit: 50 CRM Event Sets per advertiser account.

Example:
  qzcli crm create --name="Store CRM leads")";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const api::crm::CreateRequest req{s.settings.AdvertiserID, ctx.str(kName)};
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunBody, req, cli::DryRunStyle::Plain);
  QZ_TRY_ASSIGN(auto answer, api::crm::Create(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  const auto& r = answer.response;
  gofmt::errf("CRM Event Set created: %s\n", r.event_set_id);
  gofmt::outf("%s  %s  created=%s\n", r.event_set_id, r.name, r.create_time);
  return {};
}

}  // namespace create

QZ_COMMAND(createCmd, {
    .use = "create",
    .short_help = "Create a CRM Event Set (POST /crm/create/)",
    .long_help = create::kLong,
    .flags = create::kFlags,
    .run = create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::crm
