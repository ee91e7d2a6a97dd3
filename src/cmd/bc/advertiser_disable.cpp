#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"
#include "core/decode.hpp"

namespace qz::cmd::bc {

namespace advertiser_disable {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kAdvertiserIDs{.name = "advertiser-id", .kind = FlagKind::StringSlice, .usage = "Ad account ID to disable (the platform takes one per call)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kAdvertiserIDs, &cli::kDryRun};

constexpr std::string_view kLong = R"(Disable (close) an ad account owned by a Business Center.

Closing is irreversible; the remaining balance goes back to the Business Center. The platform
takes at most one account per call and refuses unless:
  - the caller is an administrator of the Business Center,
  - the account is owned by the Business Center,
  - no ads were delivered in the last 3 days,
  - no bills are unpaid and no transfers unfinished,
  - for automatic-payment accounts, no cost is unbilled.

Required:
  --bc-id           Business Center ID
  --advertiser-id   Ad account to disable (this command's own flag, sent as advertiser_ids)

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc advertiser disable --bc-id=7000000000000000001 --advertiser-id=7100000000000000002)";

// The reasons of each failed account, in the order the answer lists the accounts.
void printFailed(const core::Data& raw, const api::bc::AdvertiserDisableResponse& resp) {
  for (const auto& top : json::objectMembers(raw)) {
    if (top.key != "failed_infos") continue;
    for (const auto& failed : json::objectMembers(top.value)) {
      auto it = resp.failed_infos.find(failed.key);
      if (it != resp.failed_infos.end()) gofmt::outf("failed    %s  %v\n", it->first, it->second);
    }
  }
}

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::bc::AdvertiserDisableRequest req{.bc_id = ctx.str(kBcID), .advertiser_ids = ctx.list(kAdvertiserIDs)};
  if (ctx.boolean(cli::kDryRun)) return cli::dryRunRecord(cli::kDryRunBody, req, cli::DryRunStyle::Plain);
  QZ_TRY_ASSIGN(auto answer, api::bc::DisableAdvertiser(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  for (const auto& id : answer.response.disabled_advertiser_ids) gofmt::outf("disabled  %s\n", id);
  printFailed(answer.raw, answer.response);
  return {};
}

}  // namespace advertiser_disable

QZ_COMMAND(advertiserDisableCmd, {
    .use = "disable",
    .short_help = "Disable an ad account in a Business Center (POST /bc/advertiser/disable/)",
    .long_help = advertiser_disable::kLong,
    .flags = advertiser_disable::kFlags,
    .run = advertiser_disable::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
