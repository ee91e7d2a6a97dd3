/*
 * Defines `tool targeting-category recommend`, which asks for recommended interest and action
 * categories for a set of regions and an optional app. call sends the session advertiser, the
 * region codes and the app ID with RecommendTargetingCategory. human prints the interest
 * categories, then the action categories, then a summary of counts. The command is the only member
 * of the targeting-category group.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace targeting_category {

using cli::FlagKind;

constexpr cli::Flag kRegionCodes{.name = "region-codes", .kind = FlagKind::StringSlice,
                                 .usage = "Country/region codes, e.g. US,JP,KR", .required = true};
constexpr cli::Flag kAppID{.name = "app-id", .usage = "App being promoted (see 'qzcli app list')"};
constexpr const cli::Flag* kFlags[] = {&kRegionCodes, &kAppID};

constexpr std::string_view kLong = R"(Recommended interest and action categories in one call, from the history of the
advertiser's industry and the regions (and, optionally, the app).

Unlike 'tool interest-category list' and 'tool action-category list' (the whole trees), this
returns only the recommended subset. Interest IDs feed targeting_spec.interest_category_ids;
action IDs feed "actions" entries with the scene from the answer and an action_period of
7, 15 or 30. No hashtag (HASHTAG_RELATED) categories come from here: use
'qzcli tool hashtag recommend'.

Required:
  --region-codes   Country/region codes, e.g. US,JP,KR

Optional:
  --app-id         App being promoted

Examples:
  qzcli tool targeting-category recommend --region-codes=US
  qzcli tool targeting-category recommend --region-codes=US,JP,KR
  qzcli tool targeting-category recommend --region-codes=US --app-id=123456)";

Result<core::Answer<api::tool::TargetingCategoryRecommendResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // app-id is read with ctx.str whether or not it was given; region-codes is the only required
  // flag.
  api::tool::TargetingCategoryRecommendRequest req{.advertiser_id = s.settings.AdvertiserID,
                                                   .region_codes = ctx.list(kRegionCodes),
                                                   .app_id = ctx.str(kAppID)};
  return api::tool::RecommendTargetingCategory(s.client, req);
}

Status human(const api::tool::TargetingCategoryRecommendResponse& r) {
  io::outln("=== interest_categories ===");
  for (const auto& c : r.interest_categories) {
    // Placements show as "(all)" when the list is empty, otherwise space-joined in brackets. For
    // example, PLACEMENT_QUAZEL and PLACEMENT_WENDRA give "[PLACEMENT_QUAZEL PLACEMENT_WENDRA]".
    std::string placements = "(all)";
    if (!c.placements.empty()) {
      placements = "[";
      // The separator is added before every element except the first, so no space appears before
      // the closing bracket.
      for (size_t i = 0; i < c.placements.size(); ++i) placements += (i ? " " : "") + c.placements[i];
      placements += "]";
    }
    gofmt::outf("  id=%-10s  %s  placements=%s\n", c.interest_category_id, c.interest_category_name, placements);
  }
  io::outln("=== action_categories ===");
  int64_t creator = 0, video = 0;
  for (const auto& c : r.action_categories) {
    gofmt::outf("  id=%-10s  scene=%-15s  %s\n", c.action_category_id, c.scene, c.action_category_name);
    // Only the CREATOR_RELATED and VIDEO_RELATED scenes are tallied. Any other scene counts only
    // toward the total number of actions.
    creator += c.scene == "CREATOR_RELATED";
    video += c.scene == "VIDEO_RELATED";
  }
  // The summary goes through errf, apart from the outf listing rows, with the list sizes cast to
  // int64_t for %d.
  gofmt::errf(
      "interests=%d  actions=%d (creator=%d video=%d, no hashtag from this endpoint — use 'tool hashtag recommend')\n",
      static_cast<int64_t>(r.interest_categories.size()), static_cast<int64_t>(r.action_categories.size()), creator,
      video);
  return {};
}

}  // namespace targeting_category

QZ_COMMAND(targetingCategoryRecommendCmd, {
    .use = "recommend",
    .short_help = "System-recommended interest+action categories (POST /tool/targeting_category/recommend/)",
    .long_help = targeting_category::kLong,
    .flags = targeting_category::kFlags,
    .run = cli::Answered<targeting_category::call, targeting_category::human>,
    .access = cli::Access::Advertiser,
});

QZ_GROUP(targetingCategoryCmd, "targeting-category",
         "Recommended targeting categories (interest + action) by region/app", targetingCategoryRecommendCmd);

}  // namespace qz::cmd::tool
