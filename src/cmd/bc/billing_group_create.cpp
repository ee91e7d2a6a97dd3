/*
 * Creates a billing group from flags. build gathers the flags into a BillingGroupCreateRequest and
 * runs its Validate check, then api::bc::CreateBillingGroup sends it and human reports the new
 * group's ID. cli::Requested chains these three and uses kDry for --dry-run, which prints the body
 * without calling the API. build ignores the session, so the request depends on flags alone.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace billing_group_create {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kName{.name = "billing-group-name", .usage = "Billing group name", .required = true};
// This is read with ctx.list as a string slice. The usage and help ask for at least one ID, but
// this file does no count check of its own.
constexpr cli::Flag kAdvertiserIDs{.name = "advertiser-ids", .kind = FlagKind::StringSlice, .usage = "Ad account IDs to put in the billing group (comma-separated)", .required = true};
constexpr cli::Flag kEmails{.name = "billing-group-emails", .kind = FlagKind::StringSlice, .usage = "E-mail addresses that receive the invoices"};
// As the usage text states, the value is sent only when the flag is given, which is why it is read
// through cli::givenBool rather than as a plain bool.
constexpr cli::Flag kIsPrimary{.name = "is-primary", .kind = FlagKind::Bool, .usage = "Make it the Business Center's default billing group (sent only when given)"};
constexpr cli::Flag kType{.name = "billing-group-type", .usage = "AUCTION / RESERVATION"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print the body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kName, &kAdvertiserIDs, &kEmails, &kIsPrimary, &kType, &kDryRun};

constexpr std::string_view kLong = R"(Create a Billing Group in a Business Center: ad accounts invoiced together.

Required:
  --bc-id                  Business Center ID
  --billing-group-name     Billing group name
  --advertiser-ids         Ad accounts to put in the group (at least 1)

Optional:
  --billing-group-emails   E-mail addresses that receive the invoices
  --is-primary             Make the group the Business Center's default (sent only when given,
                           true or false)
  --billing-group-type     AUCTION or RESERVATION

Platform rules: an AUCTION ad account belongs in one billing group only (except accounts
registered in a few countries); a RESERVATION account is one per billing group, and no new
RESERVATION billing groups can be created after 2024-03-31. The caller needs the Finance Manager
or Finance Analyst role on the Business Center.

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc billing-group create --bc-id=7000000000000000001 --billing-group-name="EU accounts" \
    --advertiser-ids=7100000000000000002,7100000000000000003 --billing-group-emails=billing@example.com)";

// This keeps the default banner of DryRunForm, unlike the change log task create command, which
// sets kDryRunPlain.
constexpr cli::DryRunForm kDry{.flag = kDryRun};

Result<api::bc::BillingGroupCreateRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::BillingGroupCreateRequest req{.bc_id = ctx.str(kBcID),
                                        .billing_group_name = ctx.str(kName),
                                        .advertiser_ids = ctx.list(kAdvertiserIDs),
                                        .billing_group_emails = ctx.list(kEmails),
                                        .is_primary = cli::givenBool(ctx, kIsPrimary),
                                        .billing_group_type = ctx.str(kType)};
  // If validation fails, QZ_TRY returns that failure from build at once, so an invalid request is
  // never handed back from here.
  QZ_TRY(req.Validate());
  return req;
}

// The request is taken as well as the response because the response supplies only
// billing_group_id, while the name and bc ID are echoed from what was sent. "OK" goes to stderr,
// so stdout holds just the single key=value line.
Status human(const api::bc::BillingGroupCreateRequest& req, const api::bc::BillingGroupCreateResponse& resp) {
  io::errln("OK");
  gofmt::outf("billing_group_id=%s  name=%s  bc=%s\n", resp.billing_group_id, req.billing_group_name, req.bc_id);
  return {};
}

}  // namespace billing_group_create

QZ_COMMAND(billingGroupCreateCmd, {
    .use = "create",
    .short_help = "Create a Billing Group in a BC (POST /bc/billing_group/create/)",
    .long_help = billing_group_create::kLong,
    .flags = billing_group_create::kFlags,
    .run = cli::Requested<billing_group_create::build, api::bc::CreateBillingGroup, billing_group_create::human,
                          billing_group_create::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
