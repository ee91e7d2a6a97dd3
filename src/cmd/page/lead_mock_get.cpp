#include "api/page/page.hpp"
#include "cmd/page/page.hpp"
#include "core/output.hpp"

namespace qz::cmd::page {

namespace lead_mock_get {

constexpr cli::Flag kPageID{.name = "page-id", .usage = "Instant Form page ID"};
constexpr const cli::Flag* kFlags[] = {&kLeadSource, &kAdAccountIDOneOf, &kLibraryID, &kPageID};

constexpr std::string_view kLong = R"(Fetch the mock lead created by 'lead-mock create'.

Identity flags follow the same rules as 'lead-mock create': one of --advertiser-id (global,
or --ad-account-id), --library-id and --page-id.

Example:
  qzcli page lead-mock get --page-id=7000000000000000001)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewClient(ctx));
  QZ_TRY_ASSIGN(auto answer, api::page::GetLeadMock(s.client, {.LeadSource = ctx.str(kLeadSource),
                                                                .AdvertiserID = adAccount(ctx, kAdAccountIDOneOf, s),
                                                                .LibraryID = ctx.str(kLibraryID),
                                                                .PageID = ctx.str(kPageID)}));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  printLeadMockMeta(answer.response.meta_data);
  return {};
}

}  // namespace lead_mock_get

QZ_COMMAND(leadMockGetCmd, {
    .use = "get",
    .short_help = "Get the test lead (GET /page/lead/mock/get/)",
    .long_help = lead_mock_get::kLong,
    .flags = lead_mock_get::kFlags,
    .run = lead_mock_get::run,
});

}  // namespace qz::cmd::page
