/*
 * Implements `rf order cancel`. build turns the advertiser ID and ad group IDs into a request, and
 * cli::Requested sends it with CancelOrder, then passes both request and response to human. kDry
 * ties --dry-run to printing the request body instead of calling the API.
 */
#include "api/rf/rf.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::rf {

namespace order_cancel {

constexpr cli::Flag kAdgroupIDs{.name = "adgroup-ids", .kind = cli::FlagKind::StringSlice, .usage = "R&F ad group IDs to withdraw", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kAdgroupIDs, &kDryRun};

constexpr std::string_view kLong = R"(Withdraw (cancel) Reach & Frequency ad orders.

A withdrawn ad group's status becomes "Closed". Ad groups that are already delivering
cannot be withdrawn.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --adgroup-ids     R&F ad group IDs, repeated or comma-separated

Example:
  qzcli rf order cancel --adgroup-ids=123,456 --dry-run)";

constexpr cli::DryRunForm kDry{.flag = kDryRun};

api::rf::OrderCancelRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {s.settings.AdvertiserID, ctx.list(kAdgroupIDs)};
}

Status human(const api::rf::OrderCancelRequest& req, const api::rf::OrderCancelResponse& resp) {
  const auto& failed = resp.fail_adgroup_ids;
  // Only fail_adgroup_ids is read from the response, so the success line takes its count from the
  // request. For example, three IDs with one failure print "withdraw failed for 1 adgroup(s)" and
  // nothing about the other two.
  if (!failed.empty()) gofmt::outf("withdraw failed for %d adgroup(s): %v\n", failed.size(), failed);
  else gofmt::outf("all %d adgroup(s) withdrawn\n", req.adgroup_ids.size());
  return {};
}

}  // namespace order_cancel

QZ_COMMAND(orderCancelCmd, {
    .use = "cancel",
    .short_help = "Cancel an R&F ad order (POST /rf/order/cancel/)",
    .long_help = order_cancel::kLong,
    .flags = order_cancel::kFlags,
    .run = cli::Requested<order_cancel::build, api::rf::CancelOrder, order_cancel::human, order_cancel::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::rf
