/*
 * Registers the "preview" leaf under "auvana ad", which sends a JSON body to the ad preview call
 * and prints the returned link. run hands cli::runBody the body flags, two key overrides built
 * from the convenience flags, and kRules. kRules pairs the ValidateAdPreviewBody validator with
 * the typed dry-run flag. runBody then passes the reply to human.
 */
#include "api/auvana/auvana.hpp"
#include "cli/body_command.hpp"
#include "cli/command.hpp"
#include "cmd/auvana/common.hpp"
#include "core/body.hpp"
#include "core/output.hpp"

namespace qz::cmd::auvana {

namespace ad_preview {

constexpr cli::Flag kPreviewType{.name = "preview-type", .usage = "AD / ADS_CREATION"};
constexpr cli::Flag kAuvanaAdID{.name = "auvana-ad-id", .usage = "Auvana ad ID (preview_type=AD)"};
// kDryRunTyped is listed here and is also the flag kRules.dryRun points at, so the flag a user
// passes is the same object the body rules consult.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kPreviewType, &kAuvanaAdID, &kDryRunTyped};

constexpr std::string_view kLong = R"(Generate a preview link for either an existing ad or an ad you plan to create.

Two modes share this endpoint via preview_type:
  AD             Preview an existing ad; body: advertiser_id and auvana_ad_id
  ADS_CREATION   Preview an ad before creating it; a deeply nested body (creative_list,
                 ad_text_list, call_to_action_list, ad_configuration)

Body sources (pick one):
  --body='{...}'          Inline JSON literal
  --body=-                Read JSON body from stdin
  --body-from-file=PATH   Read JSON body from a file

Convenience flags (override matching keys in the body):
  --advertiser-id   Global flag, always overrides
  --preview-type    AD / ADS_CREATION
  --auvana-ad-id    Convenience for AD mode

Returned preview_link has a 30-day validity period.

Examples:
  qzcli auvana ad preview --preview-type=AD --auvana-ad-id=789
  qzcli auvana ad preview --body-from-file=preview.json)";

// The dry run shows the merged body as it is: compact, on one line.
constexpr cli::BodyRules kRules{
    .validate = api::auvana::ValidateAdPreviewBody, .compactDryRun = true, .dryRun = &kDryRunTyped};

// The link goes to stdout and the iframe markup to stderr, so piping the command captures only the
// link. Either line is skipped when its field is empty.
Status human(const api::auvana::AdPreviewSummary& r) {
  if (!r.preview_link.empty()) io::outln(r.preview_link);
  if (!r.iframe.empty()) io::errln(r.iframe);
  return {};
}

Status run(cli::Ctx& ctx) {
  return cli::runBody(ctx, kRules,
                      {body::text("preview_type", ctx.str(kPreviewType)),
                       body::text("auvana_ad_id", ctx.str(kAuvanaAdID))},
                      api::auvana::PreviewAd, human);
}

}  // namespace ad_preview

QZ_COMMAND(adPreviewCmd, {
    .use = "preview",
    .short_help = "Preview an Upgraded Auvana Ad (POST /auvana/ad/preview/)",
    .long_help = ad_preview::kLong,
    .flags = ad_preview::kFlags,
    .run = ad_preview::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
