/*
 * Posts a raw insight body after checking advertiser_id and dimensions, and keeps every member of
 * the reply's data.
 */
#include "api/audience/audience.hpp"
#include "core/body.hpp"

namespace qz::api::audience {

Status ValidateInsightInfoBody(std::string_view body) {
  return body::validateBodyHasFields(body, insightInfoRequiredFields);
}

Result<core::Answer<InsightInfoSummary>> GetInsightInfo(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateInsightInfoBody(body));
  QZ_TRY_ASSIGN(core::Data raw, c.Post("/audience/insight/info/", body));
  // objectMembers reads raw before raw is moved, because a braced initializer list evaluates its
  // elements left to right; swapping the two would read a moved-from value.
  core::Answer<InsightInfoSummary> a{{json::objectMembers(raw)}, std::move(raw)};
  return a;
}

}  // namespace qz::api::audience
