/*
 * Compares a benchmark custom audience with others. call sends the advertiser ID, the benchmark
 * audience ID and the comparison IDs to GetInsightOverlap. human prints one line for the benchmark
 * and one line per comparison audience. The comparison flag is a StringSlice, so IDs can be
 * repeated or comma-separated. Its limit of four, stated in the usage text, is not checked here.
 */
#include "api/audience/audience.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::audience {

namespace insight_overlap {

constexpr cli::Flag kBenchmark{.name = "benchmark-custom-audience-id", .usage = "Baseline custom audience ID", .required = true};
constexpr cli::Flag kComparison{.name = "comparison-custom-audience-id", .kind = cli::FlagKind::StringSlice, .usage = "Custom audience IDs to compare (max 4; repeatable or comma-separated)"};
constexpr const cli::Flag* kFlags[] = {&kBenchmark, &kComparison};

constexpr std::string_view kLong = R"(Compare a benchmark custom audience with up to four others: sizes and overlap
rates.

Required:
  --advertiser-id                   Global flag (also resolves from env/config)
  --benchmark-custom-audience-id    Baseline custom audience

Optional:
  --comparison-custom-audience-id   Up to 4 audiences, repeatable or comma-separated

Note: the platform does not show audience sizes below 1,000.

Example:
  qzcli audience insight overlap --benchmark-custom-audience-id=111 \
    --comparison-custom-audience-id=222,333)";

Result<core::Answer<api::audience::InsightOverlapResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::audience::GetInsightOverlap(s.client,
                                          {s.settings.AdvertiserID, ctx.str(kBenchmark), ctx.list(kComparison)});
}

Status human(const api::audience::InsightOverlapResponse& r) {
  // benchmark_audience is tested before use, so a response without it prints only the comparison
  // lines.
  if (const auto& b = r.benchmark_audience)
    gofmt::outf("benchmark  %s  %s  size=%d  targetable=%s\n", b->audience_id, b->audience_name, b->audience_size,
                b->targetable_users_count_range);
  // Each comparison line shows the overlap with the benchmark as a rate, a rate range and a count
  // range, all printed as text.
  for (const auto& c : r.comparison_audiences)
    gofmt::outf("compare    %s  %s  size=%d  rate=%s  rate_range=%s  count_range=%s\n", c.audience_id,
                c.audience_name, c.audience_size, c.benchmark_overlap_rate, c.benchmark_overlap_rate_range,
                c.benchmark_overlap_count_range);
  // This check comes after the loop, so with no comparisons the benchmark line still prints before
  // the stderr note. The command succeeds either way.
  if (r.comparison_audiences.empty()) io::errln("no comparison audiences returned");
  return {};
}

}  // namespace insight_overlap

QZ_COMMAND(insightOverlapCmd, {
    .use = "overlap",
    .short_help = "Get details of audience overlap (GET /audience/insight/overlap/)",
    .long_help = insight_overlap::kLong,
    .flags = insight_overlap::kFlags,
    .run = cli::Answered<insight_overlap::call, insight_overlap::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::audience
