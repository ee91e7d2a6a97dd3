/*
 * Defines bc advertiser create, a body-driven command. The JSON body comes from --body or
 * --body-from-file, and --bc-id is laid over the body's bc_id. cli::runBody checks the body
 * against kRules and sends it with CreateAdvertiser; per the help text, --dry-run prints the
 * merged body instead. human reports the new account id and the two optional follow-up results.
 */
#include "api/bc/bc.hpp"
#include "cli/body_command.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace advertiser_create {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID (overrides body's bc_id)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kBcID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create an auction ad account in an agency or direct Business Center.

The body holds the nested objects advertiser_info, customer_info, qualification_info,
contact_info, billing_info, billing_group_info and payment_info. bc_id, advertiser_info and
customer_info are required at the top level; the conditional requirements of the other
objects are enforced by the platform.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --bc-id       Business Center that owns the new account

Use --dry-run to print the merged body and exit without calling the API.

Example:
  qzcli bc advertiser create --bc-id=7000000000000000001 --body='{
    "advertiser_info": {"name": "Shop US", "currency": "USD", "timezone": "America/New_York", "type": "AUCTION"},
    "customer_info": {"company": "Shop Inc.", "industry": "291001", "registered_area": "US"},
    "contact_info": {"name": "Jane Doe", "email": "jane@example.com"}
  }' --dry-run)";

// advertiserIntoBody is false, which keeps the session's advertiser out of the body, because a
// create request names no existing account. required lists the top-level fields the body must
// carry: bc_id, advertiser_info and customer_info per the help text.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false, .required = api::bc::advertiserCreateRequiredFields};

Status human(const api::bc::AdvertiserCreateSummary& r) {
  // Only the bare id goes to stdout and the announcement goes to stderr, so piping stdout yields
  // just the id. An empty id prints nothing on either stream.
  if (!r.advertiser_id.empty()) {
    gofmt::errf("advertiser created: %s\n", r.advertiser_id);
    io::outln(r.advertiser_id);
  }
  // Both follow-up results are optional. A line, with status and then error message, is printed
  // only for the one the answer holds.
  if (const auto& b = r.payment_portfolio_binding_result) gofmt::outf("portfolio_binding=%s %s\n", b->status, b->error_msg);
  if (const auto& b = r.budget_setup_result) gofmt::outf("budget_setup=%s %s\n", b->status, b->error_msg);
  return {};
}

Status run(cli::Ctx& ctx) {
  // The override list holds only bc_id, taken as text from --bc-id. Per the help text, a flag wins
  // over the body's value.
  return cli::runBody(ctx, kRules, {body::text("bc_id", ctx.str(kBcID))}, api::bc::CreateAdvertiser, human);
}

}  // namespace advertiser_create

QZ_COMMAND(advertiserCreateCmd, {
    .use = "create",
    .short_help = "Create an ad account in a Business Center (POST /bc/advertiser/create/)",
    .long_help = advertiser_create::kLong,
    .flags = advertiser_create::kFlags,
    .run = advertiser_create::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
