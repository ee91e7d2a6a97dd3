/*
 * Validates a report task before posting it as JSON to the create endpoint, and builds the id
 * filter clauses used in its filtering list.
 */
#include "api/report/report.hpp"

namespace qz::api::report {

Status ValidateCreateTask(const CreateTaskRequest& req) {
  // Either field is enough, and giving both is not rejected.
  if (req.advertiser_id.empty() && req.advertiser_ids.empty()) return fail("advertiser_id or advertiser_ids is required");
  // For example, six ids fail with "advertiser_ids max is 5, got 6".
  if (req.advertiser_ids.size() > 5)
    return fail("advertiser_ids max is 5, got " + std::to_string(req.advertiser_ids.size()));
  if (req.report_type.empty()) return fail("report_type is required (BASIC / AUDIENCE / PLAYABLE_MATERIAL / CATALOG)");
  if (req.dimensions.empty()) return fail("dimensions is required");
  // PLAYABLE_MATERIAL, or any other type, passes without a data_level.
  const bool leveled = req.report_type == "BASIC" || req.report_type == "AUDIENCE" || req.report_type == "CATALOG";
  if (leveled && req.data_level.empty())
    return fail("data_level is required when report_type is BASIC / AUDIENCE / CATALOG");
  // An unset query_lifetime counts as false. Without a lifetime query, one missing date is enough
  // to fail.
  if (!req.query_lifetime.value_or(false) && (req.start_date.empty() || req.end_date.empty()))
    return fail("start_date and end_date are required unless query_lifetime=true");
  return {};
}

// For example, "campaign_ids" with two ids gives the name, "IN" and the JSON array text of those
// ids. An empty id list is not rejected here.
Result<FilterClause> BuildIDFilter(std::string_view fieldName, const std::vector<std::string>& ids) {
  QZ_TRY_ASSIGN(std::string value, json::tryMarshal(ids));
  return FilterClause{std::string(fieldName), "IN", std::move(value)};
}

Result<core::Answer<CreateTaskResponse>> CreateTask(const core::Client& c, const CreateTaskRequest& req) {
  QZ_TRY(ValidateCreateTask(req));
  // The result of marshalling goes straight to Post.
  return core::decodeAnswer<CreateTaskResponse>(c.Post("/report/task/create/", json::tryMarshal(req)));
}

}  // namespace qz::api::report
