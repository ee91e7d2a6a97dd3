/*
 * Implements `rf contract query`. call sends the advertiser ID, the required date and the optional
 * campaign type to QueryContract, and cli::Answered pairs it with human, which prints one summary
 * line.
 */
#include "api/rf/rf.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::rf {

namespace contract_query {

constexpr cli::Flag kIncludedDate{.name = "included-date", .usage = "YYYY-MM-DD date that must fall inside a contract's validity", .required = true};
constexpr cli::Flag kRFCampaignType{.name = "rf-campaign-type", .usage = "STANDARD / TAMBRY (TAMBRY for allow-listed accounts)"};
constexpr const cli::Flag* kFlags[] = {&kIncludedDate, &kRFCampaignType};

constexpr std::string_view kLong = R"(Query whether the advertiser holds a valid Reach & Frequency (or Quazel Tambry)
contract covering a date.

Required:
  --advertiser-id      Global flag (also resolves from env/config)
  --included-date      YYYY-MM-DD, must fall inside the contract's validity

Optional:
  --rf-campaign-type   STANDARD / TAMBRY (allow-listed accounts)

Example:
  qzcli rf contract query --included-date=2025-03-01)";

Result<core::Answer<api::rf::ContractQueryResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The values are positional and must stay in the request type's member order; the date and
  // campaign type are both strings, so a swap would still compile.
  return api::rf::QueryContract(s.client, {s.settings.AdvertiserID, ctx.str(kIncludedDate), ctx.str(kRFCampaignType)});
}

Status human(const api::rf::ContractQueryResponse& r) {
  // %t prints the flag as true or false, and all four dates are printed even when empty.
  gofmt::outf("has_valid_contract=%t  start=%s  end=%s  tambry_start=%s  tambry_end=%s\n", r.has_valid_contract,
              r.start_date, r.end_date, r.tambry_start_date, r.tambry_end_date);
  return {};
}

}  // namespace contract_query

QZ_COMMAND(contractQueryCmd, {
    .use = "query",
    .short_help = "Query R&F contracts (GET /rf/contract/query/)",
    .long_help = contract_query::kLong,
    .flags = contract_query::kFlags,
    .run = cli::Answered<contract_query::call, contract_query::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::rf
