/*
 * Implements targeting search over the interest, behavior and hashtag taxonomy. Call requires an
 * advertiser ID, fixes the targeting type to INTEREST_AND_BEHAVIOR and forwards sub-types,
 * keywords, language and industries to api::targeting::Search. Human re-reads --keywords to pick a
 * layout, then renderHuman walks the six optional category groups and prints each entry through
 * printCat. The keyword-count and sub-type rules in kLong are left to the platform; this code only
 * tells zero keywords from one or more.
 */
#include "api/targeting/targeting.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::targeting {

namespace search {

using cli::FlagKind;

// Passed on as given, so an empty list sends no sub-types; kLong's browse example relies on the
// platform's default sub-types in that case.
constexpr cli::Flag kSubTargetingTypes{
    .name = "sub-targeting-types", .kind = FlagKind::StringSlice,
    .usage = "Sub-types: GENERAL_INTEREST / ADDITIONAL_INTEREST / PURCHASE_INTENTION / VIDEO_INTERACTION / "
             "CREATOR_INTERACTION / HASHTAG_INTERACTION"};
constexpr cli::Flag kKeywords{.name = "keywords", .kind = FlagKind::StringSlice,
                              .usage = "Seed keywords (up to 10); none = browse mode"};
constexpr cli::Flag kLanguage{.name = "language", .usage = "Language of the seed keywords (default en)"};
constexpr cli::Flag kSpecialIndustries{.name = "special-industries", .kind = FlagKind::StringSlice,
                                       .usage = "Filter HEC-compliant categories: HOUSING / EMPLOYMENT / CREDIT"};

constexpr const cli::Flag* kFlags[] = {&kSubTargetingTypes, &kKeywords, &kLanguage, &kSpecialIndustries};

constexpr std::string_view kLong = R"(Browse or keyword-search the interest, behavior and hashtag taxonomy.
This is NOT the GEO lookup: for location IDs use 'qzcli tool targeting search'.

Which ad group field each sub-type's IDs feed:
  GENERAL_INTEREST      interest_category_ids
  ADDITIONAL_INTEREST   interest_keyword_ids (only with a keyword search)
  PURCHASE_INTENTION    purchase_intention_keyword_ids
  VIDEO_INTERACTION     actions[].action_category_ids with action_scene VIDEO_RELATED
  CREATOR_INTERACTION   actions[].action_category_ids with action_scene CREATOR_RELATED
  HASHTAG_INTERACTION   actions[].action_category_ids with action_scene HASHTAG_RELATED

Modes (chosen by the number of --keywords):
  browse          no keywords: list_result arrays per requested sub-type
                  (ADDITIONAL_INTEREST unavailable)
  single keyword  search_result map keyed by keyword; all six sub-types valid
  multi keyword   2-10 keywords: only ADDITIONAL_INTEREST and HASHTAG_INTERACTION,
                  and --sub-targeting-types is required

Optional:
  --sub-targeting-types   Sub-types to return (see the rules above)
  --keywords              Up to 10 seed keywords, each at most 100 bytes
  --language              ar/cs/de/en/es/fr/id/it/ja/ko/ms/pl/pt/ru/sv/th/tr/vi/zh (default en)
  --special-industries    HOUSING / EMPLOYMENT / CREDIT

Examples:
  # browse with the platform's five default sub-types
  qzcli targeting search
  # one keyword across all six sub-types
  qzcli targeting search --keywords=fitness
  # one keyword, two chosen sub-types
  qzcli targeting search --keywords=fitness --sub-targeting-types=GENERAL_INTEREST,PURCHASE_INTENTION
  # three keywords
  qzcli targeting search --keywords=yoga,running,gym --sub-targeting-types=ADDITIONAL_INTEREST,HASHTAG_INTERACTION
  # browse filtered by HOUSING
  qzcli targeting search --special-industries=HOUSING)";

// Formats one category line, with the prefix giving its indentation and extra collecting the
// optional hashtag type and child count.
void printCat(std::string_view prefix, const api::targeting::TargetingCategory& c) {
  std::string extra;
  if (!c.hashtag_type.empty()) extra += " [" + c.hashtag_type + "]";
  // The size is cast to int64_t for %d as elsewhere in this file; e.g. three child IDs add "
  // children=3".
  if (!c.children_ids.empty()) extra += gofmt::sprintf(" children=%d", static_cast<int64_t>(c.children_ids.size()));
  // level is optional: a category with level 2 prints L2, and one without a level prints L?.
  std::string level = c.level ? std::to_string(*c.level) : "?";
  gofmt::outf("%sid=%-12s  L%s  %s%s\n", prefix, c.id, level, c.name, extra);
}

// searchMode decides which half of each group is read: search_result when keywords were given,
// list_result otherwise; the other half is ignored even if it is filled.
void renderHuman(const api::targeting::SearchResponse& r, bool searchMode) {
  // Pairs each display name with a pointer to the response's optional group, so the loop prints
  // the groups in a fixed order without copying them.
  const std::pair<std::string_view, const std::optional<api::targeting::CategoryGroup>*> groups[] = {
      {"general_interest", &r.general_interest},       {"additional_interest", &r.additional_interest},
      {"purchase_intention", &r.purchase_intention},   {"video_interaction", &r.video_interaction},
      {"creator_interaction", &r.creator_interaction}, {"hashtag_interaction", &r.hashtag_interaction},
  };
  for (const auto& [name, group] : groups) {
    // Absent groups, whether not requested or not returned, are skipped silently.
    if (!*group) continue;
    const auto& g = **group;
    if (searchMode) {
      // A group whose result map is empty prints no header at all.
      if (g.search_result.empty()) continue;
      gofmt::outf("=== %s (search) ===\n", name);
      for (const auto& [keyword, cats] : g.search_result) {
        gofmt::outf("  keyword=%q (%d matches):\n", keyword, static_cast<int64_t>(cats.size()));
        for (const auto& c : cats) printCat("    ", c);
      }
    } else {
      if (g.list_result.empty()) continue;
      const auto n = static_cast<int64_t>(g.list_result.size());
      gofmt::outf("=== %s (browse, %d entries) ===\n", name, n);
      // Browse output stops after 10 entries; e.g. 25 entries print 10 lines followed by a line
      // saying 15 more.
      for (int64_t i = 0; i < n && i < 10; ++i) printCat("  ", g.list_result[i]);
      if (n > 10) gofmt::outf("  ... (%d more; use JSON output to see all)\n", n - 10);
    }
  }
}

Result<core::Answer<api::targeting::SearchResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Fails before any request when no advertiser ID is resolved, even though the command's access
  // level is Client.
  if (s.settings.AdvertiserID.empty()) return fail("advertiser_id is required");
  api::targeting::SearchRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .TargetingType = "INTEREST_AND_BEHAVIOR",
      .SubTargetingTypes = ctx.list(kSubTargetingTypes),
      .SearchKeywords = ctx.list(kKeywords),
      .Language = ctx.str(kLanguage),
      .SpecialIndustries = ctx.list(kSpecialIndustries),
  };
  return api::targeting::Search(s.client, req);
}

// Takes ctx as well as the response so that the layout follows the --keywords flag rather than the
// response's content.
Status human(const cli::Ctx& ctx, const api::targeting::SearchResponse& r) {
  renderHuman(r, !ctx.list(kKeywords).empty());
  return {};
}

}  // namespace search

QZ_COMMAND(searchCmd, {
    .use = "search",
    .short_help = "Search/list interest, behavior, and hashtag categories (GET /targeting/search/)",
    .long_help = search::kLong,
    .flags = search::kFlags,
    .run = cli::Answered<search::call, search::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::targeting
