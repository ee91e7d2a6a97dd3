#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/auvana.hpp"
#include "cmd/auvana/common.hpp"
#include "core/body.hpp"
#include "core/output.hpp"

namespace qz::cmd::auvana {

namespace ad_preview {

constexpr cli::Flag kPreviewType{.name = "preview-type", .usage = "AD / ADS_CREATION"};
constexpr cli::Flag kAuvanaAdID{.name = "auvana-ad-id", .usage = "Auvana ad ID (preview_type=AD)"};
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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewAdvertiserClient(ctx));
  QZ_TRY_ASSIGN(auto raw, cli::readBody(ctx));
  QZ_TRY_ASSIGN(auto merged, body::MergeBodyOverrides(raw, {body::text("advertiser_id", s.settings.AdvertiserID),
                                                           body::text("preview_type", ctx.str(kPreviewType)),
                                                           body::text("auvana_ad_id", ctx.str(kAuvanaAdID))}));
  QZ_TRY(api::auvana::ValidateAdPreviewBody(merged));
  if (ctx.boolean(kDryRunTyped)) {
    // The merged body as it is: compact, on one line.
    io::errln(cli::kDryRunBody);
    io::outln(merged);
    return {};
  }

  QZ_TRY_ASSIGN(auto answer, api::auvana::PreviewAd(s.client, merged));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  if (!answer.response.preview_link.empty()) io::outln(answer.response.preview_link);
  if (!answer.response.iframe.empty()) io::errln(answer.response.iframe);
  return {};
}

}  // namespace ad_preview

extern const cli::Command adPreviewCmd{
    .use = "preview",
    .short_help = "Preview an Upgraded Auvana Ad (POST /auvana/ad/preview/)",
    .long_help = ad_preview::kLong,
    .flags = ad_preview::kFlags,
    .run = ad_preview::run,
};

}  // namespace qz::cmd::auvana
