/*
 * Fetches recommended budgets for existing ad groups, in the same shape as the bid recommendation
 * command. call sends the client, the advertiser ID and the --adgroup-id list to
 * api::delivery::RecommendBudget. human prints a header per ad group and one line per recommended
 * budget.
 */
#include "api/delivery/delivery.hpp"
#include "cli/runtime.hpp"
#include "cmd/delivery/flags.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::delivery {

namespace budget_recommend {

constexpr const cli::Flag* kFlags[] = {&kAdgroupID};

constexpr std::string_view kLong = R"(Get recommended budgets for existing ad groups (to be deprecated by the platform).

Returns 15 sets of budgets with the estimated conversions each would bring (ratios from
-20% to +50% in 5% steps). The platform recommends moving to /tool/diagnosis/get/ and
reading budget_edr_info instead.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --adgroup-id      Ad group IDs (max 20), repeatable or comma-separated

Adopting a budget: call the ad group budget update endpoint within the same day in the
advertiser's time zone. Among several ad groups with identical settings only the earliest
yields results.

Example:
  qzcli delivery budget recommend --adgroup-id=111 --human)";

Result<core::Answer<api::delivery::BudgetRecommendResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::delivery::RecommendBudget(s.client, s.settings.AdvertiserID, ctx.list(kAdgroupID));
}

Status human(const api::delivery::BudgetRecommendResponse& resp) {
  const auto& results = resp.results;
  // No results is not an error: the note goes to io::errln and human returns success.
  if (results.empty()) {
    io::errln("no budget recommendations returned");
    return {};
  }
  for (const auto& r : results) {
    gofmt::outf("adgroup_id=%s recommendations=%d\n", r.adgroup_id, r.recommendations.size());
    // The estimated conversions and their uplift are read through their .value members and printed
    // as integers with %d. The ratios use %+.2f, so a ratio of 0.2 prints as +0.20.
    for (const auto& x : r.recommendations)
      gofmt::outf("  ratio=%+.2f budget=%.2f est_conv=%d uplift=%d uplift_ratio=%+.2f\n", x.budget_increase_ratio,
                  x.recommended_budget, x.estimated_conversion.value, x.conversion_uplift.value,
                  x.conversion_uplift_ratio);
  }
  return {};
}

}  // namespace budget_recommend

// Uses the same "recommend" name as the bid command; delivery.cpp places the two under different
// parents, budget and bid.
QZ_COMMAND(budgetRecommendCmd, {
    .use = "recommend",
    .short_help = "Get recommended budgets for ad groups (GET /delivery/budget/recommend/, to-be-deprecated)",
    .long_help = budget_recommend::kLong,
    .flags = budget_recommend::kFlags,
    .run = cli::Answered<budget_recommend::call, budget_recommend::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::delivery
