#include "api/dynamic_scene/dynamic_scene.hpp"
#include "cli/runtime.hpp"
#include "cmd/dynamic_scene/dynamic_scene.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::dynamic_scene {

namespace task_create {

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  if (ctx.boolean(kDryRun)) {
    api::dynamic_scene::TaskCreateRequest req{s.settings.AdvertiserID, ctx.str(kPackageID)};
    return cli::dryRun(cli::kDryRunBody, json::marshal(req));
  }
  QZ_TRY_ASSIGN(auto answer, api::dynamic_scene::CreateTask(s.client, s.settings.AdvertiserID, ctx.str(kPackageID)));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("task_id=%s\n", answer.response.task_id);
  return {};
}

}  // namespace task_create

QZ_COMMAND(taskCreateCmd, {
    .use = "create",
    .short_help = "Create a dynamic-scene async task (POST /dynamic_scene/task/create/, deprecated)",
    .long_help = task_create::kLong,
    .flags = task_create::kFlags,
    .run = task_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dynamic_scene
