/*
 * Creates an ad or creative preview link from a JSON body. run hands cli::runBody the body rules,
 * one override taken from --preview-type, the CreateAdsPreview call and human. Body reading,
 * merging, required-field checks and dry-run therefore all happen inside runBody. human prints the
 * link and any placement tips from the returned summary.
 */
#include "api/creative/creative.hpp"
#include "cli/body_command.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::creative {

namespace ads_preview_create {

constexpr cli::Flag kPreviewType{.name = "preview-type", .usage = "Override body's preview_type (ADS_CREATION/AD/CARD/PAGE/SINGLE_VIDEO/SINGLE_IMAGE)"};
// kBody and kBodyFromFile are the two body sources. kDryRunMerged comes from the creative group
// header and is also named in kRules.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kPreviewType, &kDryRunMerged};

constexpr std::string_view kLong = R"(Create a preview link for an ad or creative. The body's shape depends on preview_type:
  ADS_CREATION   Preview an ad that is still to be created (50+ optional, deeply nested fields)
  AD             Preview an existing ad (ad_id)
  CARD           Preview an existing interactive add-on (card_id)
  PAGE           Preview an existing instant page (page_id)
  SINGLE_VIDEO   Preview from video parameters (video_id)
  SINGLE_IMAGE   Preview from image parameters (image_id)

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Overrides (priority: flag > body):
  --advertiser-id   Always overrides the body's advertiser_id (global flag)
  --preview-type    Overrides the body's preview_type

  --dry-run         Print the merged body and exit without calling the API

The returned preview_link is valid for 30 days (ADS_CREATION, AD) or 24 hours
(CARD, PAGE, SINGLE_VIDEO, SINGLE_IMAGE).

Example:
  qzcli creative ads-preview create --preview-type=AD --body='{"ad_id":"1800000000000001"}')";

// The required field names come from api::creative::adsPreviewRequiredFields. The dry-run pointer
// tells runBody which flag prints the merged body.
constexpr cli::BodyRules kRules{.required = api::creative::adsPreviewRequiredFields, .dryRun = &kDryRunMerged};

Status human(const api::creative::AdsPreviewSummary& resp) {
  io::errln("preview created");
  // The link line is skipped when preview_link is empty, which leaves only the preview created
  // note.
  if (!resp.preview_link.empty()) gofmt::outf("preview_link: %s\n", resp.preview_link);
  // Each tip gets one indented line with its placement and messages; an empty tips list adds
  // nothing.
  for (const auto& tip : resp.tips) gofmt::outf("  tip[%s]: %v\n", tip.placement, tip.messages);
  return {};
}

Status run(cli::Ctx& ctx) {
  // body::text pairs the preview_type key with the flag's value. Per the help text, that value
  // takes priority over the body's own preview_type.
  return cli::runBody(ctx, kRules, {body::text("preview_type", ctx.str(kPreviewType))},
                      api::creative::CreateAdsPreview, human);
}

}  // namespace ads_preview_create

QZ_COMMAND(adsPreviewCreateCmd, {
    .use = "create",
    .short_help = "Create an ad / creative preview link (POST /creative/ads_preview/create/)",
    .long_help = ads_preview_create::kLong,
    .flags = ads_preview_create::kFlags,
    .run = ads_preview_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
