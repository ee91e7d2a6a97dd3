/*
 * Builds and sends the action category lookup. The advertiser id is required, and the language and
 * special industries are checked against fixed lists. GetActionCategory sends the query as a GET
 * to /tool/action_category/.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildActionCategoryQuery(const ActionCategoryRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // An empty language skips the check.
  if (!req.Language.empty() && !oneOf(actionCategoryLanguages, req.Language))
    return fail(gofmt::sprintf("language %q not supported (16 codes only)", req.Language));
  // Every entry is checked and the first bad one is reported with its index; for example,
  // {"HOUSING","X"} fails at index 1.
  for (size_t i = 0; i < req.SpecialIndustries.size(); ++i)
    if (!oneOf(actionCategorySpecialIndustries, req.SpecialIndustries[i]))
      return fail(gofmt::sprintf("special_industries[%d] %q invalid; want HOUSING / EMPLOYMENT / CREDIT",
                                 static_cast<int64_t>(i), req.SpecialIndustries[i]));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).text("language", req.Language);
  q.list("special_industries", req.SpecialIndustries);
  return q.take();
}

Result<core::Answer<ActionCategoryResponse>> GetActionCategory(const core::Client& c,
                                                               const ActionCategoryRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildActionCategoryQuery(req));
  return core::decodeAnswer<ActionCategoryResponse>(c.Get("/tool/action_category/", query));
}

}  // namespace qz::api::tool
