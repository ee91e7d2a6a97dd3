/*
 * Implements 'tool action-category list', which fetches the whole behavior category tree for the
 * advertiser. call sends the advertiser ID, the optional special-industry filters and the output
 * language to api::tool::GetActionCategory. human prints one line per category, then a summary of
 * counts by scene. The list subcommand is the only member of the action-category group declared at
 * the end.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace action_category {

using cli::FlagKind;

constexpr cli::Flag kLanguage{
    .name = "language",
    .usage = "Output language: en/zh/ja/de/es/fr/id/it/ko/ru/th/tr/vi/ar/pt/ms (default en)"};
// StringSlice kind, read through ctx.list, so a value such as HOUSING,EMPLOYMENT arrives as a
// list.
constexpr cli::Flag kSpecialIndustries{.name = "special-industries", .kind = FlagKind::StringSlice,
                                       .usage = "Filter HEC-compliant categories: HOUSING / EMPLOYMENT / CREDIT"};
constexpr const cli::Flag* kFlags[] = {&kLanguage, &kSpecialIndustries};

constexpr std::string_view kLong = R"(List the whole behavior (action) category tree.

Every entry carries its action_scene (CREATOR_RELATED or VIDEO_RELATED), so one call covers both.
The returned action_category_id values feed the ad group body's "actions" array, whose entries hold
action_scene (equal to the entry's scene), action_category_ids and action_period (7, 15 or 30 days).
IDs of both scenes may be chosen, but each "actions" entry uses exactly one scene: group the IDs by
scene before sending.

Lighter counterpart of 'qzcli targeting search' with the VIDEO_INTERACTION and CREATOR_INTERACTION
sub-types: only the advertiser is needed and the whole tree comes at once.

Optional:
  --language             en/zh/ja/de/es/fr/id/it/ko/ru/th/tr/vi/ar/pt/ms (default en)
  --special-industries   HOUSING / EMPLOYMENT / CREDIT

Examples:
  qzcli tool action-category list
  qzcli tool action-category list --language=zh
  qzcli tool action-category list --special-industries=HOUSING,EMPLOYMENT)";

Result<core::Answer<api::tool::ActionCategoryResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::tool::ActionCategoryRequest req{.AdvertiserID = s.settings.AdvertiserID,
                                       .SpecialIndustries = ctx.list(kSpecialIndustries),
                                       .Language = ctx.str(kLanguage)};
  return api::tool::GetActionCategory(s.client, req);
}

Status human(const api::tool::ActionCategoryResponse& resp) {
  // Scenes are counted while printing; adding a bool adds 1 on a match and 0 otherwise. Entries
  // with any other scene count toward total but toward neither bucket. For example, 10 entries
  // with 6 CREATOR_RELATED and 3 VIDEO_RELATED print total=10 creator_related=6 video_related=3.
  int64_t creator = 0, video = 0;
  for (const auto& c : resp.action_categories) {
    gofmt::outf("id=%-6s  L%d  scene=%-15s  %s\n", c.action_category_id, c.level, c.action_scene, c.name);
    creator += c.action_scene == "CREATOR_RELATED";
    video += c.action_scene == "VIDEO_RELATED";
  }
  // The summary goes through errf, apart from the per-category lines written by outf.
  gofmt::errf("total=%d  creator_related=%d  video_related=%d\n",
              static_cast<int64_t>(resp.action_categories.size()), creator, video);
  return {};
}

}  // namespace action_category

QZ_COMMAND(actionCategoryListCmd, {
    .use = "list",
    .short_help = "List behavior (action) categories (GET /tool/action_category/)",
    .long_help = action_category::kLong,
    .flags = action_category::kFlags,
    .run = cli::Answered<action_category::call, action_category::human>,
    .access = cli::Access::Advertiser,
});

QZ_GROUP(actionCategoryCmd, "action-category", "Action category enumeration (GET /tool/action_category/)",
         actionCategoryListCmd);

}  // namespace qz::cmd::tool
