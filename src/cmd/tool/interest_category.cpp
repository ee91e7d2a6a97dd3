/*
 * Lists the general interest category tree with a single request that carries the advertiser ID
 * and four optional flags. human passes the whole category list to output::PrintList, which is
 * given a per-row lambda, no hint and a CountFooter. Each row shows the category ID, its level,
 * its name and how many sub-categories it has. The list command is the only child of the
 * interest-category group.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::tool {

namespace interest_category {

using cli::FlagKind;

constexpr cli::Flag kVersion{.name = "version", .kind = FlagKind::Int,
                             .usage = "Category tree version: 1 legacy, 2 current (default: current tree)"};
constexpr cli::Flag kLanguage{
    .name = "language",
    .usage = "Output language: en/zh/ja/de/es/fr/id/it/ko/ru/th/tr/vi/ar/pt/ms (default en)"};
// The usage text says placements count only with tree version 2. call does not enforce this and
// forwards both values unchanged.
constexpr cli::Flag kPlacements{.name = "placements", .kind = FlagKind::StringSlice,
                                .usage = "e.g. PLACEMENT_QUAZEL / PLACEMENT_WENDRA (honored only with version 2)"};
constexpr cli::Flag kSpecialIndustries{.name = "special-industries", .kind = FlagKind::StringSlice,
                                       .usage = "Filter HEC-compliant categories: HOUSING / EMPLOYMENT / CREDIT"};
constexpr const cli::Flag* kFlags[] = {&kVersion, &kLanguage, &kPlacements, &kSpecialIndustries};

constexpr std::string_view kLong = R"(List the whole general interest category tree.

The returned interest_category_id values feed targeting_spec.interest_category_ids of an ad group.
Lighter counterpart of 'qzcli targeting search', which the platform recommends when keywords or
other sub-types are needed.

Optional:
  --version              1 (legacy tree) or 2 (current tree); default: the current tree
  --language             Output language (default en)
  --placements           PLACEMENT_QUAZEL / PLACEMENT_WENDRA (honored only with version 2)
  --special-industries   HOUSING / EMPLOYMENT / CREDIT

Examples:
  qzcli tool interest-category list
  qzcli tool interest-category list --version=1
  qzcli tool interest-category list --language=zh
  qzcli tool interest-category list --placements=PLACEMENT_QUAZEL
  qzcli tool interest-category list --special-industries=HOUSING)";

// Every flag is copied into the request as read, including unset ones. Defaults such as the
// current tree or English are therefore left to whatever the request and API layer does with empty
// or zero values.
Result<core::Answer<api::tool::InterestCategoryResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::tool::InterestCategoryRequest req{.AdvertiserID = s.settings.AdvertiserID,
                                         .Version = ctx.integer(kVersion),
                                         .Language = ctx.str(kLanguage),
                                         .Placements = ctx.list(kPlacements),
                                         .SpecialIndustries = ctx.list(kSpecialIndustries)};
  return api::tool::GetInterestCategory(s.client, req);
}

Status human(const api::tool::InterestCategoryResponse& resp) {
  const auto& list = resp.interest_categories;
  // The row layout is fixed-width for the ID. The level prints with an "L" prefix, so a level of 2
  // shows as "L2". children is the number of sub-category IDs, cast to int64_t to match the %d
  // verb.
  return output::PrintList(list, output::kNoHint, output::CountFooter{}, [](const auto& c) {
    gofmt::outf("id=%-8s  L%d  %s  children=%d\n", c.interest_category_id, c.level, c.interest_category_name,
                static_cast<int64_t>(c.sub_category_ids.size()));
  });
}

}  // namespace interest_category

QZ_COMMAND(interestCategoryListCmd, {
    .use = "list",
    .short_help = "List general interest categories (GET /tool/interest_category/)",
    .long_help = interest_category::kLong,
    .flags = interest_category::kFlags,
    .run = cli::Answered<interest_category::call, interest_category::human>,
    .access = cli::Access::Advertiser,
});

QZ_GROUP(interestCategoryCmd, "interest-category", "Interest category enumeration (GET /tool/interest_category/)",
         interestCategoryListCmd);

}  // namespace qz::cmd::tool
