/*
 * Implements `video fix-task create` through cli::Requested. build turns the flags into a
 * FixTaskCreateRequest, kDry lets --dry-run print that request instead of sending it, send passes
 * it to CreateFixTask, and human prints one line per returned task. Each --video-id becomes its
 * own task entry, and every entry shares the one --auto-bind-enabled value.
 */
#include "api/video/video.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::video {

namespace fix_task_create {

using cli::FlagKind;

// The limit of 10 is stated only in the usage; build sends every ID it is given.
constexpr cli::Flag kVideoID{.name = "video-id", .kind = FlagKind::StringSlice, .usage = "Video ID(s) to fix (repeat or comma-separated, max 10)", .required = true};
// This flag is read as an optional, so when it is left out each task carries an empty value rather
// than false.
constexpr cli::Flag kAutoBindEnabled{.name = "auto-bind-enabled", .kind = FlagKind::Bool, .usage = "Auto-upload fixed video to creative library on SUCCESS"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kVideoID, &kAutoBindEnabled, &kDryRun};

constexpr std::string_view kLong = R"(Submit up to 10 videos to Quazel's Smart Fix pipeline.

The response splits the inputs into videos without issues (only video_id returned) and
videos with issues (fix_task_id and flaw_types returned); poll the latter with
'qzcli video fix-task get --task-id=<fix_task_id>'.

Required:
  --advertiser-id       inherited from --advertiser-id, QUAZEL_ADVERTISER_ID or the
                        credentials file
  --video-id            Repeat or pass comma-separated. Max 10.

Optional:
  --auto-bind-enabled   add the fixed video to the creative library when the status is
                        SUCCESS (default false); applies to every --video-id of the call
  --dry-run             print the body and exit

Flaw types in the response:
  LOW_RESOLUTION        below 540x960 px
  ILLEGAL_VIDEO_SIZE    not 1:1, 9:16 or 16:9
  NO_BGM                (deprecated) missing or incoherent background audio
  BLACK_EDGE            (deprecated) black bars
  ILLEGAL_DURATION      (deprecated) length outside 5s to 60s

Examples:
  qzcli video fix-task create --video-id=v10033g50000abc,v10033g50000def
  qzcli video fix-task create --video-id=v10033g50000abc --auto-bind-enabled --dry-run)";

// Ties --dry-run to the request that build returns, so the dry run shows what send would receive.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Marshalled};

api::video::FixTaskCreateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // autoBind is read once, outside the loop, so every task gets the same value; these flags cannot
  // set it per video.
  const std::optional<bool> autoBind = cli::givenBool(ctx, kAutoBindEnabled);
  api::video::FixTaskCreateRequest req{.advertiser_id = s.settings.AdvertiserID};
  // IDs keep their command-line order, and duplicates are not removed, so the same ID given twice
  // produces two task entries.
  for (const auto& id : ctx.list(kVideoID)) req.tasks.push_back({id, autoBind});
  return req;
}

// send adapts the request type to CreateFixTask, which takes the advertiser ID and the task list
// as separate arguments.
Result<core::Answer<api::video::FixTaskCreateResponse>> send(const core::Client& c,
                                                              const api::video::FixTaskCreateRequest& req) {
  return api::video::CreateFixTask(c, req.advertiser_id, req.tasks);
}

// The request argument is unused; the signature follows cli::Requested, which passes both the
// request and the response.
Status human(const api::video::FixTaskCreateRequest&, const api::video::FixTaskCreateResponse& r) {
  // An empty task list is reported on stderr, but the command still returns success.
  if (r.tasks.empty()) {
    io::errln("no tasks returned");
    return {};
  }
  for (const auto& t : r.tasks) {
    // A non-empty fix_task_id marks a video with issues and prints its flaws; an empty one prints
    // no_issues_detected.
    if (!t.fix_task_id.empty())
      gofmt::outf("video=%s  fix_task_id=%s  flaws=%v\n", t.video_id, t.fix_task_id, t.flaw_types);
    else
      gofmt::outf("video=%s  no_issues_detected\n", t.video_id);
  }
  return {};
}

}  // namespace fix_task_create

QZ_COMMAND(fixTaskCreateCmd, {
    .use = "create",
    .short_help = "Create a Smart Fix task to auto-detect and fix video issues (POST /video/fix/task/create/)",
    .long_help = fix_task_create::kLong,
    .flags = fix_task_create::kFlags,
    .run = cli::Requested<fix_task_create::build, fix_task_create::send, fix_task_create::human, fix_task_create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::video
