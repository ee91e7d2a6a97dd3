/*
 * Builds the report command tree: three subgroups under the root Cmd give paths such as 'qzcli
 * report task create' or 'qzcli report ad-benchmark get'.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::report {

QZ_GROUP(taskCmd, "task", "Async report tasks", taskCreateCmd, taskCheckCmd, taskDownloadCmd, taskCancelCmd);
QZ_GROUP(adBenchmarkCmd, "ad-benchmark", "Compare ad performance against benchmarks (GET /report/ad_benchmark/get/)",
         adBenchmarkGetCmd);
QZ_GROUP(videoPerformanceCmd, "video-performance",
         "In-second / Video Insights performance (GET /report/video_performance/get/)", videoPerformanceGetCmd);
QZ_GROUP(Cmd, "report", "Quazel reporting (async tasks)", taskCmd, adBenchmarkCmd, videoPerformanceCmd);

}  // namespace qz::cmd::report
