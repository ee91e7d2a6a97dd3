/*
 * Defines `ad review-info`, which fetches review results for the given ad IDs. call builds a
 * ReviewInfoRequest from the advertiser ID, --ad-ids and --lang, and sends it through
 * api::ad::GetReviewInfo. human flattens the response with Items(). It prints one summary line per
 * ad, followed by one indented line per reject_info entry. An empty result produces a notice on
 * stderr.
 */
#include "api/ad/ad.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::ad {

namespace review_info {

// Required. The 1-100 quantity is stated in the usage and help only.
constexpr cli::Flag kAdIDs{.name = "ad-ids", .kind = cli::FlagKind::StringSlice, .usage = "Ad IDs (1-100, comma-separated)", .required = true};
constexpr cli::Flag kLang{.name = "lang", .usage = "Language"};
constexpr const cli::Flag* kFlags[] = {&kAdIDs, &kLang};

constexpr std::string_view kLong = R"(Retrieve the review status of ads: approved, part_available or unavailable,
the forbidden placements, ages, locations and operating systems, and the rejection details.

Required:
  --advertiser-id   Advertiser ID (global flag)
  --ad-ids          Comma-separated ad IDs. Quantity: 1-100.

Optional:
  --lang            Language of the rejection details

The response is keyed by ad id under data.ad_review_map.

Example:
  qzcli ad review-info --advertiser-id=123 --ad-ids=111,222)";

Result<core::Answer<api::ad::ReviewInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::ad::ReviewInfoRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .AdIDs = ctx.list(kAdIDs),
      .Lang = ctx.str(kLang),
  };
  return api::ad::GetReviewInfo(s.client, req);
}

Status human(const api::ad::ReviewInfoResponse& resp) {
  // The result of Items() is held by value, so it outlives the loops that follow. Each item
  // carries its own ad_id.
  const auto items = resp.Items();
  if (items.empty()) {
    io::errln("no review info returned");
    return {};
  }
  for (const auto& r : items) {
    // Only counts are printed for the forbidden lists and reject_info. The rejection details come
    // on the lines printed below.
    gofmt::outf("%s  approved=%t  status=%s  forbidden_placements=%d  forbidden_locations=%d  reject_info=%d\n",
                r.ad_id, r.is_approved, r.review_status, r.forbidden_placements.size(),
                r.forbidden_locations.size(), r.reject_info.size());
    // The index numbers the reject lines from 0. The suggestion is cut to 80 characters and only
    // the count of reasons is shown, as in "  reject[0]: ... (reasons=2)".
    for (size_t i = 0; i < r.reject_info.size(); ++i) {
      const auto& rj = r.reject_info[i];
      gofmt::outf("  reject[%d]: %s (reasons=%d)\n", i, output::Truncate(rj.suggestion, 80), rj.reasons.size());
    }
  }
  return {};
}

}  // namespace review_info

QZ_COMMAND(reviewInfoCmd, {
    .use = "review-info",
    .short_help = "Get review info of ads (GET /ad/review_info/)",
    .long_help = review_info::kLong,
    .flags = review_info::kFlags,
    .run = cli::Answered<review_info::call, review_info::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ad
