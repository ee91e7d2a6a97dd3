/*
 * Registers the "review-info" leaf under "auvana ad", which fetches review results for a list of
 * ads. cli::Answered runs call, which builds the request from the session's advertiser ID and the
 * flags, then gives the decoded response to human for the text view. The language flag and the two
 * extra-info switches come from common.hpp, and extraInfoSetting folds the switches into one
 * request field.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

namespace ad_review_info {

constexpr cli::Flag kAdIDs{.name = "ad-ids", .kind = cli::FlagKind::StringSlice, .usage = "Auvana ad IDs (max 100)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAdIDs, &kLang, &kIncludeRejectInfo, &kIncludeViolationFrame};

constexpr std::string_view kLong = R"(Retrieve review results of Upgraded Auvana Ads, including creatives within them.

Required:
  --ad-ids   Auvana ad IDs, at most 100

Optional:
  --lang                      Language of review reasons, suggestions and specifications (default en):
                              ar, cs-CZ, de, en, es, fr, id, it, ja, ko, ms, pl-PL, pt-BR, ru, sv-SE,
                              th, tr, vi, zh
  --include-reject-info       Include rejection reasons. Default false.
  --include-violation-frame   Include flagged video frames. Default false.
                              Only valid when --include-reject-info is true.

Examples:
  qzcli auvana ad review-info --ad-ids=111
  qzcli auvana ad review-info --ad-ids=111,222 --include-reject-info --include-violation-frame --lang=zh)";

Result<core::Answer<api::auvana::AdReviewInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::auvana::AdReviewInfoRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .AuvanaAdIDs = ctx.list(kAdIDs),
      .Lang = ctx.str(kLang),
      .ExtraInfoSetting = extraInfoSetting(ctx),
  };
  return api::auvana::GetAdReviewInfo(s.client, req);
}

Status human(const api::auvana::AdReviewInfoResponse& resp) {
  // Prints one line per ad. passed and rejects are the sizes of the passed_locations and
  // reject_info lists, not their contents; for example, two passed locations and no rejections
  // print passed=2 rejects=0.
  for (const auto& a : resp.auvana_ad_review_infos) {
    gofmt::outf("%s  review=%s  appeal=%s  passed=%d  rejects=%d\n", a.auvana_ad_id, a.review_status,
                a.appeal_status, a.passed_locations.size(), a.reject_info.size());
  }
  // Material rows come after all ad rows and name their parent ad, so each can be matched back to
  // its ad line.
  for (const auto& m : resp.material_review_infos)
    gofmt::outf("material=%s  ad=%s  review=%s\n", m.ad_material_id, m.auvana_ad_id, m.review_status);
  return {};
}

}  // namespace ad_review_info

QZ_COMMAND(adReviewInfoCmd, {
    .use = "review-info",
    .short_help = "Get review info of Auvana ads (GET /auvana/ad/review_info/)",
    .long_help = ad_review_info::kLong,
    .flags = ad_review_info::kFlags,
    .run = cli::Answered<ad_review_info::call, ad_review_info::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
