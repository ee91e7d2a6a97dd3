/*
 * Defines the dynamic-scene "submit" command. cli::runBody reads a JSON body from --body or
 * --body-from-file and decodes it into a MaterialSubmitRequest using kRules. It then sends the
 * request through api::dynamic_scene::SubmitMaterial. The lambda prints the returned
 * material_package_id, which a later 'task create' call takes. The command needs advertiser
 * access, and its flag list holds only the shared body and dry-run flags.
 */
#include "api/dynamic_scene/dynamic_scene.hpp"
#include "cli/body_command.hpp"
#include "cli/command.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::dynamic_scene {

namespace material_submit {

// All three flags are the shared cli ones, so body reading and --dry-run follow the same rules as
// other body-driven commands.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &cli::kDryRun};

// The slot limit and the advertiser_id injection described here are not checked or performed in
// this file.
constexpr std::string_view kLong = R"(Submit material slots (max 6) for dynamic-scene video generation. The answer carries
a material_package_id; pass it to 'qzcli dynamic-scene task create' afterwards.
Where possible, prefer the regular video upload and ad creation flow.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

The body follows the platform's schema; advertiser_id is injected from --advertiser-id
(or the environment or the credentials file). Example body:
  {
    "slots": [
      {"order": 0, "tag": "intro", "video_ids": ["v10033g50000abc"], "mute": false, "bgm_volume": 30}
    ],
    "auto_soundtrack": false
  }

Use --dry-run to preview the body without calling the API.

This API is deprecated and beta-allowlist gated.)";

// The body is decoded into the request record (unknown keys dropped, its keys in field order).
constexpr cli::BodyRules kRules{.mergeRecord = cli::mergeIntoRecord<api::dynamic_scene::MaterialSubmitRequest>};

// run supplies only the pieces that vary: the decode rules, the API call and the printer for the
// decoded MaterialSubmitResponse.
Status run(cli::Ctx& ctx) {
  return cli::runBody(ctx, kRules, {}, api::dynamic_scene::SubmitMaterial,
                      [](const api::dynamic_scene::MaterialSubmitResponse& r) {
                        // The key=value form lets the id be cut out and passed as
                        // --material-package-id to 'task create'.
                        gofmt::outf("material_package_id=%s\n", r.material_package_id);
                        return Status{};
                      });
}

}  // namespace material_submit

// Registered with Advertiser access under the use string "submit", with help text and flags drawn
// from the namespace above.
QZ_COMMAND(materialSubmitCmd, {
    .use = "submit",
    .short_help = "Submit dynamic-scene materials (POST /dynamic_scene/material/submit/, deprecated)",
    .long_help = material_submit::kLong,
    .flags = material_submit::kFlags,
    .run = material_submit::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dynamic_scene
