/*
 * Defines the creative status get subcommand, which looks up an asynchronous creative-tool task by
 * its ID. call builds the request from the session's advertiser ID and the required --task-id
 * flag, and human prints the task state.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::creative {

namespace status_get {

constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Task ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kTaskID};

constexpr std::string_view kLong = R"(Get the state of an asynchronous creative-tool task (smart video, smart video
soundtrack, quick optimization). The endpoint is marked deprecated by the platform but
still returns a valid response.

Required:
  --task-id   Task ID returned by the command that started the work

status takes the platform's values (e.g. PROCESSING, SUCCESS, FAIL).
When SUCCESS, video_ids will be populated.

Example:
  qzcli creative status get --task-id=7300000000000000001)";

Result<core::Answer<api::creative::StatusGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::creative::StatusGetRequest req{.AdvertiserID = s.settings.AdvertiserID, .TaskID = ctx.str(kTaskID)};
  return api::creative::GetStatus(s.client, req);
}

Status human(const api::creative::StatusGetResponse& r) {
  // Video IDs are joined with commas inside brackets, so an empty list prints as video_ids=[] on
  // the same line as status and error.
  gofmt::outf("status=%s  video_ids=[%s]  error=%s\n", r.status, joinComma(r.video_ids), r.error_msg);
  // extra_info gets its own indented line only when it is non-empty, printed as a JSON node
  // through %v.
  if (!r.extra_info.empty()) gofmt::outf("  extra_info=%v\n", json::toNode(r.extra_info));
  return {};
}

}  // namespace status_get

QZ_COMMAND(statusGetCmd, {
    .use = "get",
    .short_help = "Get the status of a creative-tool async task (GET /creative/status/get/)",
    .long_help = status_get::kLong,
    .flags = status_get::kFlags,
    .run = cli::Answered<status_get::call, status_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
