/*
 * Lists the billing groups of a Business Center, with optional filters. call builds the paging
 * request, attaches a filter object only when at least one filter flag is set, and calls
 * api::bc::GetBillingGroup. human prints one line per group through PrintList. Both are joined by
 * cli::Answered in the registration below, and the command needs client access.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace billing_group_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kStatus{.name = "status", .usage = "Filter: VALID / INVALID"};
constexpr cli::Flag kInvoiceGroupBy{.name = "invoice-group-by", .usage = "Filter: ACCOUNT / ADVERTISER"};
constexpr cli::Flag kBilledToType{.name = "billed-to-type", .usage = "Filter: ACCOUNT / ADVERTISER"};
constexpr cli::Flag kBillingGroupID{.name = "billing-group-id", .usage = "Filter: billing group ID"};
constexpr cli::Flag kBillingGroupName{.name = "billing-group-name", .usage = "Filter: billing group name"};
constexpr cli::Flag kBillingGroupType{.name = "billing-group-type", .usage = "Filter: AUCTION / RESERVATION"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
// The limit of 50 is stated only in the usage, and this file passes page-size on unchecked.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size, at most 50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID,           &kStatus,          &kInvoiceGroupBy,  &kBilledToType,
                                       &kBillingGroupID, &kBillingGroupName, &kBillingGroupType, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the Billing Groups of a Business Center.

Required:
  --bc-id                Business Center ID

Optional filters (sent as the JSON 'filtering' query value):
  --status               VALID / INVALID
  --invoice-group-by     ACCOUNT / ADVERTISER
  --billed-to-type       ACCOUNT / ADVERTISER
  --billing-group-id     Billing group ID
  --billing-group-name   Billing group name
  --billing-group-type   AUCTION / RESERVATION
  --page                 Page number (default 1)
  --page-size            Page size, at most 50 (default 10)

The caller needs the Finance Manager or Finance Analyst role on the Business Center.

Example:
  qzcli bc billing-group get --bc-id=7000000000000000001 --status=VALID)";

Result<core::Answer<api::bc::BillingGroupGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::BillingGroupGetRequest req{.BcID = ctx.str(kBcID), .Page = ctx.integer(kPage), .PageSize = ctx.integer(kPageSize)};
  // The six filter fields are strings, and an empty one counts as not set in the check below.
  api::bc::BillingGroupGetFilter filter{.status = ctx.str(kStatus),
                                        .invoice_group_by = ctx.str(kInvoiceGroupBy),
                                        .billed_to_type = ctx.str(kBilledToType),
                                        .billing_group_id = ctx.str(kBillingGroupID),
                                        .billing_group_name = ctx.str(kBillingGroupName),
                                        .billing_group_type = ctx.str(kBillingGroupType)};
  // Filtering is set only if some field is non-empty, so a call with just --bc-id attaches no
  // filter at all. With --status=VALID alone, the filter is attached with status set and the other
  // five fields empty. The filter is moved in because it is not used again.
  if (!filter.status.empty() || !filter.invoice_group_by.empty() || !filter.billed_to_type.empty() ||
      !filter.billing_group_id.empty() || !filter.billing_group_name.empty() || !filter.billing_group_type.empty())
    req.Filtering = std::move(filter);
  return api::bc::GetBillingGroup(s.client, req);
}

Status human(const api::bc::BillingGroupGetResponse& resp) {
  // Each line shows the group ID, then the name truncated to 30 and left-aligned in a 30-wide
  // column, then type/status, the primary flag and the advertiser IDs joined by commas.
  return output::PrintList(resp.list, "no billing groups (check --bc-id and finance permissions)",
                           output::Page(resp.page_info), [&](const auto& g) {
                             std::string advs;
                             // A comma is added only once advs already holds an ID. For IDs 71 and
                             // 72, the first pass yields "71" and the second "71,72", with no
                             // leading comma.
                             for (const auto& a : g.advertisers) advs += (advs.empty() ? "" : ",") + a.advertiser_id;
                             gofmt::outf("%s  %-30s  %s/%s  primary=%v  advs=%s\n", g.billing_group_id,
                                         output::Truncate(g.billing_group_name, 30), g.billing_group_type, g.status,
                                         g.is_primary, advs);
                           });
}

}  // namespace billing_group_get

QZ_COMMAND(billingGroupGetCmd, {
    .use = "get",
    .short_help = "List Billing Groups in a BC (GET /bc/billing_group/get/)",
    .long_help = billing_group_get::kLong,
    .flags = billing_group_get::kFlags,
    .run = cli::Answered<billing_group_get::call, billing_group_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
