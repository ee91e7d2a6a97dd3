/*
 * Creates a Quick Optimization task for a source video and prints its task id. build fills the
 * request from the flags, attaches callback info built from --callback-url and --callback-extra,
 * then validates the whole request. The run wiring uses kNoCallDry, whose flag kDryRunNoCall is
 * the --dry-run listed in kFlags.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::creative {

namespace quick_optimization_create {

using cli::FlagKind;
constexpr cli::Flag kLogo{.name = "logo", .usage = "Logo image ID"};
// The 2-20 character range comes from the help text and is not checked in build itself.
constexpr cli::Flag kTitle{.name = "title", .usage = "Title shown in optimized video (2-20 chars)"};
constexpr cli::Flag kDescription{.name = "description", .usage = "Description shown in optimized video"};
constexpr const cli::Flag* kFlags[] = {&kSourceVideoID, &kLogo, &kTitle, &kDescription,
                                       &kCallbackURL, &kCallbackExtra, &kDryRunNoCall};

constexpr std::string_view kLong = R"(Create a Quick Optimization task (mainly horizontal→vertical transformation).
Returns task_id; execution time ~1/2 of video duration.
Check the task with 'qzcli creative status get'.

Required:
  --video-id         Source video ID

Optional:
  --logo             Logo image ID
  --title            Title shown in the optimized video (2-20 chars)
  --description      Description shown in the optimized video
  --callback-url     Callback URL
  --callback-extra   Callback extra info as a JSON object, e.g. '{"k":"v"}'
  --dry-run          Print the body and exit without calling the API

Example:
  qzcli creative quick-optimization create --video-id=v10033g50000abc --title="Summer sale")";

Result<api::creative::QuickOptimizationCreateRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::creative::QuickOptimizationCreateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .video_id = ctx.str(kSourceVideoID),
      .logo = ctx.str(kLogo),
      .title = ctx.str(kTitle),
      .description = ctx.str(kDescription),
  };
  // The callback info is built before Validate() so that validation sees it. If BuildCallbackInfo
  // fails, QZ_TRY_ASSIGN stops build with that failure and no request is returned.
  QZ_TRY_ASSIGN(req.callback_info, api::creative::BuildCallbackInfo(ctx.str(kCallbackURL), ctx.str(kCallbackExtra)));
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::creative::QuickOptimizationCreateRequest&,
             const api::creative::QuickOptimizationCreateResponse& r) {
  io::errln("quick optimization task created");
  // The task id goes to stdout as "task_id=...", for use with the status command.
  gofmt::outf("task_id=%s\n", r.TaskID());
  return {};
}

}  // namespace quick_optimization_create

QZ_COMMAND(quickOptimizationCreateCmd, {
    .use = "create",
    .short_help = "Create a Quick Optimization task (POST /creative/quick_optimization/create/)",
    .long_help = quick_optimization_create::kLong,
    .flags = quick_optimization_create::kFlags,
    .run = cli::Requested<quick_optimization_create::build, api::creative::CreateQuickOptimization,
                            quick_optimization_create::human, kNoCallDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
