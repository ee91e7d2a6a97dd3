#include "api/rf/rf.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewAdvertiserClient(ctx));
  QZ_TRY_ASSIGN(auto answer, api::rf::QueryContract(s.client, {s.settings.AdvertiserID, ctx.str(kIncludedDate),
                                                               ctx.str(kRFCampaignType)}));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  const auto& r = answer.response;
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
    .run = contract_query::run,
});

}  // namespace qz::cmd::rf
