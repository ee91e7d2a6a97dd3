#include "api/dynamic_scene/dynamic_scene.hpp"
#include "cli/runtime.hpp"
#include "cmd/dynamic_scene/dynamic_scene.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::dynamic_scene {

namespace material_submit {

constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &cli::kDryRun};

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewAdvertiserClient(ctx));
  QZ_TRY_ASSIGN(auto raw, cli::readBody(ctx));
  api::dynamic_scene::MaterialSubmitRequest req;
  if (!raw.empty()) {
    if (auto st = json::decodeInto(raw, req); !st) return failWrap("body is not a valid JSON object", st.error());
  }
  req.advertiser_id = s.settings.AdvertiserID;
  if (ctx.boolean(cli::kDryRun)) return cli::dryRun(cli::kDryRunBody, json::marshal(req));

  QZ_TRY_ASSIGN(auto answer, api::dynamic_scene::SubmitMaterial(s.client, req.advertiser_id, req.slots,
                                                                 req.auto_soundtrack, req.music_ids));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("material_package_id=%s\n", answer.response.material_package_id);
  return {};
}

}  // namespace material_submit

extern const cli::Command materialSubmitCmd{
    .use = "submit",
    .short_help = "Submit dynamic-scene materials (POST /dynamic_scene/material/submit/, deprecated)",
    .long_help = material_submit::kLong,
    .flags = material_submit::kFlags,
    .run = material_submit::run,
};

}  // namespace qz::cmd::dynamic_scene
