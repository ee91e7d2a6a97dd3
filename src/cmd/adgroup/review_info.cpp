/*
 * Defines `adgroup review-info`, which reads review status for the given ad groups. call sends the
 * advertiser ID, --adgroup-ids and --lang through api::adgroup::GetAdgroupReviewInfo. human walks
 * ad_group_review_map and prints one line per entry, using the map key as the ad group ID. An
 * empty map prints nothing.
 */
#include "api/adgroup/adgroup.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::adgroup {

namespace review_info {

// Required. The 20-ID cap appears only in the usage and help, and call forwards the list as given.
constexpr cli::Flag kAdgroupIDs{.name = "adgroup-ids", .kind = cli::FlagKind::StringSlice, .usage = "Ad group IDs (max 20)", .required = true};
constexpr cli::Flag kLang{.name = "lang", .usage = "Language code"};
constexpr const cli::Flag* kFlags[] = {&kAdgroupIDs, &kLang};

constexpr std::string_view kLong = R"(Get the review status of ad groups: approval, review and appeal status, forbidden
placements, ages, locations and operating systems, and rejection details.
Up to 20 ad group IDs per call.

Required:
  --advertiser-id   Advertiser ID (global flag)
  --adgroup-ids     Ad group IDs

Optional:
  --lang            Language of the review reasons and suggestions (e.g. en)

Example:
  qzcli adgroup review-info --adgroup-ids=111,222 --lang=en)";

Result<core::Answer<api::adgroup::AdgroupReviewInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::adgroup::AdgroupReviewInfoRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .AdgroupIDs = ctx.list(kAdgroupIDs),
      .Lang = ctx.str(kLang),
  };
  return api::adgroup::GetAdgroupReviewInfo(s.client, req);
}

Status human(const api::adgroup::AdgroupReviewInfoResponse& resp) {
  // contains_rejected_ads comes from ContainsRejectedAdsBool() rather than a plain field, unlike
  // is_approved, which is printed directly.
  for (const auto& [id, r] : resp.ad_group_review_map) {
    gofmt::outf("%s  approved=%t  review=%s  appeal=%s  contains_rejected_ads=%t\n", id, r.is_approved,
                r.review_status, r.appeal_status, r.ContainsRejectedAdsBool());
  }
  return {};
}

}  // namespace review_info

QZ_COMMAND(reviewInfoCmd, {
    .use = "review-info",
    .short_help = "Get review info of ad groups (GET /adgroup/review_info/)",
    .long_help = review_info::kLong,
    .flags = review_info::kFlags,
    .run = cli::Answered<review_info::call, review_info::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::adgroup
