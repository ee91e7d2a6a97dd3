/*
 * Checks that an ad group budget change names the advertiser and at least one budget list, encodes
 * it, and posts the JSON to /auvana/adgroup/budget/update/.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Status AdgroupBudgetUpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  // Example: two budget items with no scheduled_budget pass; both lists empty fail.
  if (budget.empty() && scheduled_budget.empty())
    return fail("either budget or scheduled_budget must be set (max 20 each)");
  return {};
}

Result<std::string> AdgroupBudgetUpdateRequest::Marshal() const { return json::tryMarshal(*this); }

Result<core::Answer<AdgroupBudgetUpdateResponse>> UpdateAdgroupBudget(const core::Client& c,
                                                                       const AdgroupBudgetUpdateRequest& req) {
  QZ_TRY(req.Validate());
  auto body = req.Marshal();
  // A marshal error, such as from a NaN budget, is returned wrapped with "marshal body", before
  // anything is posted.
  if (!body) return failWrap("marshal body", body.error());
  return core::decodeAnswer<AdgroupBudgetUpdateResponse>(c.Post("/auvana/adgroup/budget/update/", *body));
}

}  // namespace qz::api::auvana
