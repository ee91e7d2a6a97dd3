/*
 * Creates a test lead for an instant form or a direct-message page. build turns the flags and
 * session into a LeadMockCreateRequest with no side effects. cli::Requested pairs that request
 * with api::page::CreateLeadMock and human, and kDry supplies the dry-run option. human prints the
 * shared metadata block, then each lead_data field on stderr.
 */
#include "api/page/page.hpp"
#include "cmd/page/page.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::page {

namespace lead_mock_create {

// Left optional because only one lead source needs it. The get command declares its own copy with
// a different usage string.
constexpr cli::Flag kPageID{.name = "page-id", .usage = "Instant Form page ID (required when lead_source=INSTANT_FORM)"};
// The lead-source, one-of ad account, library and dry-run flags are shared with other page
// commands rather than declared here.
constexpr const cli::Flag* kFlags[] = {&kLeadSource, &kAdAccountIDOneOf, &kLibraryID, &kPageID, &kDryRun};

constexpr std::string_view kLong = R"(Create a mock lead under an Instant Form (or Direct Message page) for end-to-end testing.

Identity (one of):
  --advertiser-id   Global flag (or --ad-account-id): the test lead lives under an ad account;
                    you must be Admin of it
  --library-id      The test lead lives under a BC form library
  --page-id         Instant Form page ID; required when the lead source is INSTANT_FORM

Optional:
  --lead-source     INSTANT_FORM (default) or DIRECT_MESSAGE; do not pass --page-id with DIRECT_MESSAGE

Each Instant Form supports only ONE active mock lead: delete the existing one with
'qzcli page lead-mock delete' before creating a new one. Quazel enforces these rules.
Use --dry-run to preview the JSON body without calling the API.

Example:
  qzcli page lead-mock create --page-id=7000000000000000001)";

// Each omitted string flag comes through as an empty field. The choice among advertiser, library
// and page is passed on as given.
api::page::LeadMockCreateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {.lead_source = ctx.str(kLeadSource),
          .advertiser_id = adAccount(ctx, kAdAccountIDOneOf, s),
          .library_id = ctx.str(kLibraryID),
          .page_id = ctx.str(kPageID)};
}

Status human(const api::page::LeadMockCreateRequest&, const api::page::LeadMockCreateResponse& resp) {
  printLeadMockMeta(resp.meta_data);
  // The header and fields are written only when lead_data has entries. Each entry prints as 'key =
  // value', and %v lets any value type render.
  if (!resp.lead_data.empty()) {
    io::errln("lead_data fields:");
    for (const auto& [key, value] : resp.lead_data) gofmt::errf("  %s = %v\n", key, value);
  }
  return {};
}

}  // namespace lead_mock_create

QZ_COMMAND(leadMockCreateCmd, {
    .use = "create",
    .short_help = "Create a test lead (POST /page/lead/mock/create/)",
    .long_help = lead_mock_create::kLong,
    .flags = lead_mock_create::kFlags,
    .run = cli::Requested<lead_mock_create::build, api::page::CreateLeadMock, lead_mock_create::human, kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::page
