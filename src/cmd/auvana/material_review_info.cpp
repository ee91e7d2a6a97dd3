/*
 * Defines the auvana material review-info command. call sends the material ids, the language and
 * the extra-info settings to GetMaterialReviewInfo, for the advertiser held in the session
 * settings. human prints one line per returned review record. cli::Answered wires the two together
 * as the command's run, and human receives only the decoded response.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

namespace material_review_info {

constexpr cli::Flag kMaterialIDs{.name = "material-ids", .kind = cli::FlagKind::StringSlice, .usage = "ad_material_ids (max 100)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kMaterialIDs, &kLang, &kIncludeRejectInfo, &kIncludeViolationFrame};

constexpr std::string_view kLong = R"(Get the review results of creatives within upgraded Auvana ads.

Required:
  --material-ids   ad_material_ids, at most 100. For images inside a carousel the
                   ad_material_id must come from /auvana/ad/review_info/, not from /auvana/ad/get/.

Optional:
  --lang                      Language of reasons, suggestion and specification (default en)
  --include-reject-info       Include rejection reasons (default false)
  --include-violation-frame   Include flagged video frames (default false)

Example:
  qzcli auvana material review-info --material-ids=M1,M2 --include-reject-info)";

Result<core::Answer<api::auvana::MaterialReviewInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The advertiser comes only from the session settings, since this command has no advertiser flag
  // of its own; the ids are passed as the list read from the repeatable --material-ids flag.
  return api::auvana::GetMaterialReviewInfo(s.client, s.settings.AdvertiserID, ctx.list(kMaterialIDs), ctx.str(kLang),
                                            extraInfoSetting(ctx));
}

Status human(const api::auvana::MaterialReviewInfoResponse& resp) {
  for (const auto& m : resp.material_review_infos) {
    // rejects is the number of entries in reject_info. Per the help text, rejection reasons are
    // included only with --include-reject-info, so without that flag this count can show 0 even
    // for a rejected material.
    gofmt::outf("material=%s  ad=%s  review=%s  rejects=%d\n", m.ad_material_id, m.auvana_ad_id, m.review_status,
                m.reject_info.size());
  }
  return {};
}

}  // namespace material_review_info

QZ_COMMAND(materialReviewInfoCmd, {
    .use = "review-info",
    .short_help = "Get review info of Auvana ad creatives (GET /auvana/material/review_info/)",
    .long_help = material_review_info::kLong,
    .flags = material_review_info::kFlags,
    .run = cli::Answered<material_review_info::call, material_review_info::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
