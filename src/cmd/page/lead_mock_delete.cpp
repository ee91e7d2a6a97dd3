#include "api/page/page.hpp"
#include "cmd/page/page.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::page {

namespace lead_mock_delete {

constexpr cli::Flag kAdAccountID{.name = "ad-account-id", .usage = "Advertiser ID; falls back to global --advertiser-id"};
constexpr cli::Flag kLeadID{.name = "lead-id", .usage = "Test lead ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAdAccountID, &kLibraryID, &kLeadID, &kDryRun};

constexpr std::string_view kLong = R"(Delete an existing mock lead.

Required:
  --lead-id         The test lead's ID (use 'lead-mock get' to discover)

Identity (one of):
  --ad-account-id   The lead is under an ad account; falls back to global --advertiser-id
  --library-id      The lead is under a BC form library

Use --dry-run to preview the JSON body without calling the API.

Example:
  qzcli page lead-mock delete --lead-id=7000000000000000009)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const api::page::LeadMockDeleteRequest req{.advertiser_id = adAccount(ctx, kAdAccountID, s),
                                             .library_id = ctx.str(kLibraryID),
                                             .lead_id = ctx.str(kLeadID)};
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunBody, req);
  QZ_TRY_ASSIGN(auto answer, api::page::DeleteLeadMock(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::errf("deleted lead_id=%s\n", req.lead_id);
  return {};
}

}  // namespace lead_mock_delete

QZ_COMMAND(leadMockDeleteCmd, {
    .use = "delete",
    .short_help = "Delete the test lead (POST /page/lead/mock/delete/)",
    .long_help = lead_mock_delete::kLong,
    .flags = lead_mock_delete::kFlags,
    .run = lead_mock_delete::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::page
