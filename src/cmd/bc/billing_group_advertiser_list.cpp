/*
 * Lists the ad accounts bound to one billing group. call reads the four flags declared below into
 * a request for api::bc::ListBillingGroupAdvertisers and returns its answer, and human turns that
 * answer into one advertiser ID per line. The QZ_COMMAND registration joins the two through
 * cli::Answered, which keeps the request in call and the printing in human, and it marks the
 * command as needing client access.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace billing_group_advertiser_list {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kBillingGroupID{.name = "billing-group-id", .usage = "Billing group ID", .required = true};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (default 10)"};
// The flags are registered in this order. Both IDs are required, while page and page-size are ints
// for which this file fills in no default.
constexpr const cli::Flag* kFlags[] = {&kBcID, &kBillingGroupID, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the ad accounts bound to a Billing Group.

Required:
  --bc-id              Business Center ID
  --billing-group-id   Billing group ID (see 'qzcli bc billing-group get')

Optional:
  --page               Page number (default 1)
  --page-size          Page size (default 10)

The caller needs the Finance Manager or Finance Analyst role on the Business Center.

Example:
  qzcli bc billing-group advertiser list --bc-id=7000000000000000001 --billing-group-id=123)";

// The integers from ctx.integer pass straight through, and the defaults named in the usage text
// are not applied here.
Result<core::Answer<api::bc::BillingGroupAdvertiserListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::bc::ListBillingGroupAdvertisers(s.client, {.BcID = ctx.str(kBcID),
                                                         .BillingGroupID = ctx.str(kBillingGroupID),
                                                         .Page = ctx.integer(kPage),
                                                         .PageSize = ctx.integer(kPageSize)});
}

// PrintList prints the fixed message when the list is empty and takes the paging info from
// page_info. Each entry shows only its advertiser_id.
Status human(const api::bc::BillingGroupAdvertiserListResponse& resp) {
  return output::PrintList(resp.list, "no advertisers in this billing group", output::Page(resp.page_info),
                           [&](const auto& a) { io::outln(a.advertiser_id); });
}

}  // namespace billing_group_advertiser_list

QZ_COMMAND(billingGroupAdvertiserListCmd, {
    .use = "list",
    .short_help = "List advertisers bound to a Billing Group (GET /bc/billing_group/advertiser/list/)",
    .long_help = billing_group_advertiser_list::kLong,
    .flags = billing_group_advertiser_list::kFlags,
    .run = cli::Answered<billing_group_advertiser_list::call, billing_group_advertiser_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
