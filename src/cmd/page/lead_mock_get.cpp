/*
 * Fetches the test lead made by lead-mock create and prints its metadata. call reads the same
 * lead-source, ad account, library and page flags as create. human reuses printLeadMockMeta, so
 * both commands show the lead in the same form.
 */
#include "api/page/page.hpp"
#include "cmd/page/page.hpp"

namespace qz::cmd::page {

namespace lead_mock_get {

// Declared again rather than shared, because create's copy carries a different usage string.
constexpr cli::Flag kPageID{.name = "page-id", .usage = "Instant Form page ID"};
constexpr const cli::Flag* kFlags[] = {&kLeadSource, &kAdAccountIDOneOf, &kLibraryID, &kPageID};

constexpr std::string_view kLong = R"(Fetch the mock lead created by 'lead-mock create'.

Identity flags follow the same rules as 'lead-mock create': one of --advertiser-id (global,
or --ad-account-id), --library-id and --page-id.

Example:
  qzcli page lead-mock get --page-id=7000000000000000001)";

Result<core::Answer<api::page::LeadMockGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The ad account is resolved the same way as in create, through adAccount with kAdAccountIDOneOf
  // and the session.
  return api::page::GetLeadMock(s.client, {.LeadSource = ctx.str(kLeadSource),
                                           .AdvertiserID = adAccount(ctx, kAdAccountIDOneOf, s),
                                           .LibraryID = ctx.str(kLibraryID),
                                           .PageID = ctx.str(kPageID)});
}

Status human(const api::page::LeadMockGetResponse& resp) {
  printLeadMockMeta(resp.meta_data);
  return {};
}

}  // namespace lead_mock_get

QZ_COMMAND(leadMockGetCmd, {
    .use = "get",
    .short_help = "Get the test lead (GET /page/lead/mock/get/)",
    .long_help = lead_mock_get::kLong,
    .flags = lead_mock_get::kFlags,
    .run = cli::Answered<lead_mock_get::call, lead_mock_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::page
