#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewAdvertiserClient(ctx));
  api::creative::StatusGetRequest req{.AdvertiserID = s.settings.AdvertiserID, .TaskID = ctx.str(kTaskID)};
  QZ_TRY_ASSIGN(auto answer, api::creative::GetStatus(s.client, req));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);

  const auto& r = answer.response;
  gofmt::outf("status=%s  video_ids=[%s]  error=%s\n", r.status, joinComma(r.video_ids), r.error_msg);
  if (!r.extra_info.empty()) gofmt::outf("  extra_info=%v\n", json::toNode(r.extra_info));
  return {};
}

}  // namespace status_get

QZ_COMMAND(statusGetCmd, {
    .use = "get",
    .short_help = "Get the status of a creative-tool async task (GET /creative/status/get/)",
    .long_help = status_get::kLong,
    .flags = status_get::kFlags,
    .run = status_get::run,
});

}  // namespace qz::cmd::creative
