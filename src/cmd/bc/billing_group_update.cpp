/*
 * Updates a billing group's name, invoice e-mails, ad accounts and default mark. build reads the
 * flags into a BillingGroupUpdateRequest and validates it, api::bc::UpdateBillingGroup sends it,
 * and human confirms using the request alone. cli::Requested runs these in order, and kDry handles
 * --dry-run by printing the body instead of calling the API. Only bc-id and billing-group-id are
 * required, so any mix of the other changes can go in one call.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace billing_group_update {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kBillingGroupID{.name = "billing-group-id", .usage = "Billing group ID", .required = true};
constexpr cli::Flag kNewName{.name = "new-billing-group-name", .usage = "New billing group name"};
// Per its usage text, this list replaces the stored one whole instead of being merged, so passing
// one address drops all the others.
constexpr cli::Flag kNewEmails{.name = "new-billing-group-emails", .kind = FlagKind::StringSlice, .usage = "New invoice e-mail list (replaces the existing one as a whole)"};
// Adds and removals travel as two separate lists in one request, so a single call can move
// accounts both into and out of the group.
constexpr cli::Flag kAdd{.name = "add-advertiser-ids", .kind = FlagKind::StringSlice, .usage = "Ad accounts to add to the group"};
constexpr cli::Flag kDelete{.name = "delete-advertiser-ids", .kind = FlagKind::StringSlice, .usage = "Ad accounts to remove from the group"};
constexpr cli::Flag kIsPrimary{.name = "is-primary", .kind = FlagKind::Bool, .usage = "Make it the Business Center's default billing group (sent only when given)"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print the body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kBillingGroupID, &kNewName, &kNewEmails,
                                       &kAdd,  &kDelete,         &kIsPrimary, &kDryRun};

constexpr std::string_view kLong = R"(Update a Billing Group: its name, invoice e-mails, ad accounts and default mark.

Required:
  --bc-id                      Business Center ID
  --billing-group-id           Billing group ID

Optional:
  --new-billing-group-name     New name
  --new-billing-group-emails   New e-mail list: it REPLACES the existing list as a whole; leave
                               the flag out to keep the current list
  --add-advertiser-ids         Ad accounts to add
  --delete-advertiser-ids      Ad accounts to remove
  --is-primary                 Make the group the Business Center's default (sent only when given)

The caller needs the Finance Manager or Finance Analyst role on the Business Center.
Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc billing-group update --bc-id=7000000000000000001 --billing-group-id=123 \
    --add-advertiser-ids=7100000000000000004)";

constexpr cli::DryRunForm kDry{.flag = kDryRun};

Result<api::bc::BillingGroupUpdateRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::BillingGroupUpdateRequest req{.bc_id = ctx.str(kBcID),
                                        .billing_group_id = ctx.str(kBillingGroupID),
                                        .new_billing_group_name = ctx.str(kNewName),
                                        .new_billing_group_emails = ctx.list(kNewEmails),
                                        .add_advertiser_ids = ctx.list(kAdd),
                                        .delete_advertiser_ids = ctx.list(kDelete),
                                        .is_primary = cli::givenBool(ctx, kIsPrimary)};
  // QZ_TRY returns Validate's error from build, and on success the request is returned as built.
  QZ_TRY(req.Validate());
  return req;
}

// Only the request is received, since the message needs nothing from the update response. "OK"
// goes to stderr and the key=value line goes to stdout.
Status human(const api::bc::BillingGroupUpdateRequest& req) {
  io::errln("OK");
  gofmt::outf("updated billing_group_id=%s in bc=%s\n", req.billing_group_id, req.bc_id);
  return {};
}

}  // namespace billing_group_update

QZ_COMMAND(billingGroupUpdateCmd, {
    .use = "update",
    .short_help = "Update a Billing Group (POST /bc/billing_group/update/)",
    .long_help = billing_group_update::kLong,
    .flags = billing_group_update::kFlags,
    .run = cli::Requested<billing_group_update::build, api::bc::UpdateBillingGroup, billing_group_update::human,
                          billing_group_update::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
