/*
 * Defines 'task create', which turns a material package id into a TaskCreateRequest and posts it
 * to start asynchronous video generation. cli::Requested is given four pieces. build fills the
 * request from the session and flags, send issues it, and human prints the returned task_id. kDry
 * ties --dry-run to printing the marshalled request.
 */
#include "api/dynamic_scene/dynamic_scene.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::dynamic_scene {

namespace task_create {

// Marked required. build reads it with ctx.str and does no check of its own.
constexpr cli::Flag kPackageID{.name = "material-package-id", .usage = "Material package ID (required)", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the JSON body that would be sent and exit, without calling the API"};
constexpr const cli::Flag* kFlags[] = {&kPackageID, &kDryRun};

constexpr std::string_view kLong = R"(Create an asynchronous task that generates up to 8 videos from a material package
submitted before with 'qzcli dynamic-scene submit'. Afterwards poll
'qzcli dynamic-scene task get --task-id=...' until the status is SUCCESS.

Required:
  --material-package-id   Material package ID

Optional:
  --dry-run               Print the body and exit without calling the API

Example:
  qzcli dynamic-scene task create --material-package-id=7100000000000000001

This API is deprecated and beta-allowlist gated.)";

// Ties the --dry-run flag to the Marshalled style, so the preview shows the request that build
// produced in encoded form.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Marshalled};

// Brace initialization in member order: the session's advertiser id first, then the package id
// from the flag.
api::dynamic_scene::TaskCreateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {s.settings.AdvertiserID, ctx.str(kPackageID)};
}

// Unpacks the request into the separate arguments that CreateTask takes.
Result<core::Answer<api::dynamic_scene::TaskCreateResponse>> send(const core::Client& c,
                                                                   const api::dynamic_scene::TaskCreateRequest& req) {
  return api::dynamic_scene::CreateTask(c, req.advertiser_id, req.material_package_id);
}

// The request argument is unused. Only the task_id is printed, in the key=value form that 'task
// get --task-id' expects.
Status human(const api::dynamic_scene::TaskCreateRequest&, const api::dynamic_scene::TaskCreateResponse& r) {
  gofmt::outf("task_id=%s\n", r.task_id);
  return {};
}

}  // namespace task_create

QZ_COMMAND(taskCreateCmd, {
    .use = "create",
    .short_help = "Create a dynamic-scene async task (POST /dynamic_scene/task/create/, deprecated)",
    .long_help = task_create::kLong,
    .flags = task_create::kFlags,
    .run = cli::Requested<task_create::build, task_create::send, task_create::human, task_create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dynamic_scene
