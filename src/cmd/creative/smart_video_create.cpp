/*
 * Defines the smart-video create subcommand, which sends a caller-supplied JSON body to start a
 * Smart Video task. cli::runBody reads the body from one of the body flags. It checks it against
 * kRules, which names the required fields and the merged dry-run flag, and on success hands the
 * summary to the printing lambda.
 */
#include "api/creative/creative.hpp"
#include "cli/body_command.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::creative {

namespace smart_video_create {

constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kDryRunMerged};

constexpr std::string_view kLong = R"(Create a Smart Video task: the platform composes a video from the advertiser's videos,
images and texts. The body has nested arrays (videos, images, texts, frame), so it is given
whole as JSON; only the advertiser id is injected from the command line's settings.
The answer carries a task_id; check it with 'qzcli creative status get'.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

REQUIRED fields in body (client-side check):
  layout, style
And at least one of videos[] or images[] (server-side check).

  --dry-run               Print the merged body and exit without calling the API

Example:
  cat > smart.json <<'JSON'
  {
    "style": "DYNAMIC",
    "layout": "VERTICAL",
    "videos": [{"video_id": "v10033g50000abc", "tag": "PRODUCT_DETAIL"}],
    "images": [{"image_id": "ad-site-i18n-sg/202501015d0d"}]
  }
  JSON
  qzcli creative smart-video create --body-from-file=smart.json --dry-run)";

// The required-field list comes from the API layer, so the fields checked here follow that list
// rather than the help text.
constexpr cli::BodyRules kRules{.required = api::creative::smartVideoRequiredFields, .dryRun = &kDryRunMerged};

Status run(cli::Ctx& ctx) {
  return cli::runBody(ctx, kRules, {}, api::creative::CreateSmartVideo,
                      [](const api::creative::SmartVideoCreateSummary& r) {
                        // The confirmation goes to stderr and only task_id=... goes to stdout, so
                        // a script can capture the ID to pass to creative status get.
                        io::errln("smart_video task created");
                        gofmt::outf("task_id=%s\n", r.TaskID());
                        return Status{};
                      });
}

}  // namespace smart_video_create

QZ_COMMAND(smartVideoCreateCmd, {
    .use = "create",
    .short_help = "Create a Smart Video task (POST /creative/smart_video/create/)",
    .long_help = smart_video_create::kLong,
    .flags = smart_video_create::kFlags,
    .run = smart_video_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
