/*
 * Creates Auvana ads from a JSON body with a few flags laid over it. run passes kRules, one
 * override for adgroup_id and the CreateAd call to cli::runBody, and human then reports the
 * created ad. kRules names ValidateAdCreateBody as the local check. It also points
 * disableByDefault at --operation-status, which the help text ties to a DISABLE default rather
 * than the platform's ENABLE.
 */
#include "api/auvana/auvana.hpp"
#include "cli/body_command.hpp"
#include "cli/command.hpp"
#include "core/body.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::auvana {

namespace ad_create {

// When given, this replaces adgroup_id in the body. Per the help text, flags take priority over
// body keys.
constexpr cli::Flag kAdgroupID{.name = "adgroup-id", .usage = "Adgroup ID (overrides body's adgroup_id)"};
constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "ENABLE / DISABLE. Defaults to DISABLE for safety"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kAdgroupID, &kOperationStatus, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create one or more ads under an adgroup.

The body is given as JSON and the essential flags override matching keys.
The endpoint has no request_id field.

Body sources (pick one):
  --body='{...}'          Inline JSON literal
  --body=-                Read JSON body from stdin
  --body-from-file=PATH   Read JSON body from a file

Flag overrides (priority: flag > body):
  --advertiser-id      Global flag, always overrides
  --adgroup-id         Override body's adgroup_id
  --operation-status   Defaults to DISABLE for safety (override Quazel's ENABLE default)

Body shape (minimum):
  {
    "creative_list": [
      {
        "creative_info": {
          "ad_format": "SINGLE_VIDEO",          // or CAROUSEL_ADS / CATALOG_CAROUSEL
          "video_info": {"video_id": "..."},    // or image_info / quazel_item_id
          "identity_type": "QZ_USER",           // or BC_AUTH_QZ / AUTH_CODE
          "identity_id": "..."
        }
      }
    ],
    "ad_text_list": [{"ad_text": "..."}],       // required unless quazel_item_id is used
    "landing_page_url_list": [{"landing_page_url": "https://..."}]
  }

IMPORTANT: Non-Flarix Ads are no longer supported on Quazel placement.
Adgroups with placement PLACEMENT_QUAZEL, all MINI_GAME and MINI_APP adgroups included, must
use Flarix Ads: give quazel_item_id together with identity_type and identity_id.

Where the IDs come from:
  /file/video/ad/upload/   video_id of non-Flarix ads
  /file/image/ad/upload/   web_uri of image_info and of video covers
  /qz_video/info/          quazel_item_id of Flarix Ads
  /identity/info/          identity_id

Example:
  qzcli auvana ad create --adgroup-id=456 --body-from-file=ad.json --dry-run)";

constexpr cli::BodyRules kRules{.validate = api::auvana::ValidateAdCreateBody, .disableByDefault = &kOperationStatus};

// A confirmation with the new ad ID goes to stderr and a summary line goes to stdout, so a script
// reading stdout gets only the summary.
Status human(const api::auvana::AdSummary& a) {
  gofmt::errf("ad created: %s\n", a.auvana_ad_id);
  gofmt::outf("%s  %s  status=%s  adgroup=%s\n", a.auvana_ad_id, a.ad_name, a.operation_status, a.adgroup_id);
  return {};
}

Status run(cli::Ctx& ctx) {
  // body::text pairs the body key with the flag's value. It is the only override listed in this
  // call; the operation status is covered through kRules instead.
  return cli::runBody(ctx, kRules, {body::text("adgroup_id", ctx.str(kAdgroupID))}, api::auvana::CreateAd, human);
}

}  // namespace ad_create

QZ_COMMAND(adCreateCmd, {
    .use = "create",
    .short_help = "Create a Auvana ad (POST /auvana/ad/create/)",
    .long_help = ad_create::kLong,
    .flags = ad_create::kFlags,
    .run = ad_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
