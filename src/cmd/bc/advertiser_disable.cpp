/*
 * Defines bc advertiser disable. build turns the flags into the disable request, and
 * cli::Requested sends it with DisableAdvertiser or, under --dry-run, prints it in plain style.
 * human lists the disabled accounts first, then each failed account with its reasons. human also
 * walks the raw JSON of the answer, so the failures print in the order the platform sent them.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/decode.hpp"

namespace qz::cmd::bc {

namespace advertiser_disable {

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kAdvertiserIDs{.name = "advertiser-id", .kind = cli::FlagKind::StringSlice, .usage = "Ad account ID to disable (the platform takes one per call)", .required = true};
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

// The session is not read: the accounts come only from --advertiser-id, which may repeat, and are
// sent as advertiser_ids.
api::bc::AdvertiserDisableRequest build(cli::Ctx& ctx, cli::Session&) {
  return {.bc_id = ctx.str(kBcID), .advertiser_ids = ctx.list(kAdvertiserIDs)};
}

constexpr cli::DryRunForm kDry{.flag = cli::kDryRun, .style = cli::DryRunStyle::Plain};

// The disabled accounts, then the reasons of each failed one, in the order the answer lists them
// (the record's map has them sorted).
Status human(const api::bc::AdvertiserDisableRequest&, const core::Answer<api::bc::AdvertiserDisableResponse>& a) {
  for (const auto& id : a.response.disabled_advertiser_ids) gofmt::outf("disabled  %s\n", id);
  // The decoded failed_infos is a map sorted by key. To keep the answer's own order, the loop
  // walks the members of the raw failed_infos object and uses each key to look up the reasons in
  // the map.
  for (const auto& top : json::objectMembers(a.raw)) {
    if (top.key != "failed_infos") continue;
    for (const auto& failed : json::objectMembers(top.value)) {
      auto it = a.response.failed_infos.find(failed.key);
      // A key found in the raw JSON but absent from the decoded map prints nothing.
      if (it != a.response.failed_infos.end()) gofmt::outf("failed    %s  %v\n", it->first, it->second);
    }
  }
  return {};
}

}  // namespace advertiser_disable

QZ_COMMAND(advertiserDisableCmd, {
    .use = "disable",
    .short_help = "Disable an ad account in a Business Center (POST /bc/advertiser/disable/)",
    .long_help = advertiser_disable::kLong,
    .flags = advertiser_disable::kFlags,
    .run = cli::Requested<advertiser_disable::build, api::bc::DisableAdvertiser, advertiser_disable::human,
                          advertiser_disable::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
