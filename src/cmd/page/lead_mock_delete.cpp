/*
 * Deletes one test lead by ID. build copies the ad account, library and lead ID into a
 * LeadMockDeleteRequest. cli::Requested sends that request through DeleteLeadMock, with kDry
 * supplying the dry-run option, and gives both request and response to human, which confirms on
 * stderr.
 */
#include "api/page/page.hpp"
#include "cmd/page/page.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::page {

namespace lead_mock_delete {

// This is a plain ad-account flag, where create and get use the shared kAdAccountIDOneOf.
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

api::page::LeadMockDeleteRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // adAccount takes the session as well, so the ad account can come from outside this command's
  // flags.
  return {.advertiser_id = adAccount(ctx, kAdAccountID, s), .library_id = ctx.str(kLibraryID), .lead_id = ctx.str(kLeadID)};
}

// The response is unused, and the confirmation echoes lead_id from the request. For example, the
// help's sample prints 'deleted lead_id=7000000000000000009'.
Status human(const api::page::LeadMockDeleteRequest& req, const api::page::LeadMockDeleteResponse&) {
  gofmt::errf("deleted lead_id=%s\n", req.lead_id);
  return {};
}

}  // namespace lead_mock_delete

QZ_COMMAND(leadMockDeleteCmd, {
    .use = "delete",
    .short_help = "Delete the test lead (POST /page/lead/mock/delete/)",
    .long_help = lead_mock_delete::kLong,
    .flags = lead_mock_delete::kFlags,
    .run = cli::Requested<lead_mock_delete::build, api::page::DeleteLeadMock, lead_mock_delete::human, kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::page
