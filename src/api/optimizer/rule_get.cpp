/*
 * Builds and sends the read-side optimizer rule queries: fetching rules by ID, listing rules, and
 * fetching or listing rule execution results. Each public call first runs its Build*Query
 * function, which checks the required arguments in a fixed order and returns the first failure.
 * Only after that does the call issue a GET with the built query and decode the reply into the
 * matching answer type. The builders can also be called alone to get a query without sending
 * anything.
 */
#include "api/optimizer/optimizer.hpp"
#include "core/gofmt.hpp"

namespace qz::api::optimizer {

namespace rule_get {

// Shared by both list builders. It rejects a negative page or page_size and lets zero through to
// the builder.
Status checkPaging(int64_t page, int64_t pageSize) {
  if (page < 0) return fail("page must be ≥1, got " + std::to_string(page));
  if (pageSize < 0) return fail("page_size must be ≥1, got " + std::to_string(pageSize));
  return {};
}

}  // namespace rule_get

Result<core::Query> BuildGetRulesQuery(std::string_view advertiserID, const std::vector<std::string>& ruleIDs) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (ruleIDs.empty()) return fail("rule_ids is required (at least 1)");
  // Every ID is checked and the loop stops at the first empty one, so {"a", ""} fails with
  // "rule_ids[1] is empty".
  for (size_t i = 0; i < ruleIDs.size(); ++i)
    if (ruleIDs[i].empty()) return fail(gofmt::sprintf("rule_ids[%d] is empty", i));
  // Values are added only after every check has passed, so a failing call never produces a partial
  // query.
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).list("rule_ids", ruleIDs);
  return q.take();
}

Result<core::Query> BuildListRulesQuery(std::string_view advertiserID, const std::optional<ListRulesFilter>& filter,
                                        std::string_view tzone, int64_t page, int64_t pageSize) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  // Paging is checked after advertiser_id, so a call with an empty ID and page -1 reports the ID.
  QZ_TRY(rule_get::checkPaging(page, pageSize));
  core::QueryBuilder q;
  // The optional filter and tzone are passed on as given; nothing here checks their contents.
  q.set("advertiser_id", advertiserID)
      .filtering("filtering", filter)
      .text("tzone", tzone)
      .positive("page", page)
      .positive("page_size", pageSize);
  return q.take();
}

Result<core::Query> BuildGetRuleResultsQuery(std::string_view advertiserID, const std::vector<ResultDetailKey>& keys,
                                             std::string_view lang) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (keys.empty()) return fail("result_detail is required (at least 1 (rule_id, exec_id) pair)");
  // Both parts of each key are checked, rule_id before exec_id, so an entry missing both reports
  // rule_id.
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].rule_id.empty()) return fail(gofmt::sprintf("result_detail[%d].rule_id is empty", i));
    if (keys[i].exec_id.empty()) return fail(gofmt::sprintf("result_detail[%d].exec_id is empty", i));
  }
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).record("result_detail", keys).text("lang", lang);
  return q.take();
}

Result<core::Query> BuildListRuleResultsQuery(std::string_view advertiserID,
                                              const std::optional<ListRuleResultsFilter>& filter, int64_t page,
                                              int64_t pageSize, std::string_view lang) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  QZ_TRY(rule_get::checkPaging(page, pageSize));
  // The time list may be empty or hold exactly two entries. A lone start value fails with "got 1
  // entries", and three entries fail the same way. The check is skipped when no filter is given.
  if (filter && !filter->time.empty() && filter->time.size() != 2)
    return fail(gofmt::sprintf("filtering.time must be empty or [start, end]; got %d entries", filter->time.size()));
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID)
      .filtering("filtering", filter)
      .positive("page", page)
      .positive("page_size", pageSize)
      .text("lang", lang);
  return q.take();
}

Result<core::Answer<GetRulesResponse>> GetRules(const core::Client& c, std::string_view advertiserID,
                                                const std::vector<std::string>& ruleIDs) {
  // A builder failure returns here, before any request is made.
  QZ_TRY_ASSIGN(auto query, BuildGetRulesQuery(advertiserID, ruleIDs));
  return core::decodeAnswer<GetRulesResponse>(c.Get("/optimizer/rule/get/", query));
}

Result<core::Answer<ListRulesResponse>> ListRules(const core::Client& c, std::string_view advertiserID,
                                                  const std::optional<ListRulesFilter>& filter, std::string_view tzone,
                                                  int64_t page, int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildListRulesQuery(advertiserID, filter, tzone, page, pageSize));
  return core::decodeAnswer<ListRulesResponse>(c.Get("/optimizer/rule/list/", query));
}

Result<core::Answer<GetRuleResultsResponse>> GetRuleResults(const core::Client& c, std::string_view advertiserID,
                                                            const std::vector<ResultDetailKey>& keys,
                                                            std::string_view lang) {
  QZ_TRY_ASSIGN(auto query, BuildGetRuleResultsQuery(advertiserID, keys, lang));
  return core::decodeAnswer<GetRuleResultsResponse>(c.Get("/optimizer/rule/result/get/", query));
}

Result<core::Answer<ListRuleResultsResponse>> ListRuleResults(const core::Client& c, std::string_view advertiserID,
                                                              const std::optional<ListRuleResultsFilter>& filter,
                                                              int64_t page, int64_t pageSize, std::string_view lang) {
  QZ_TRY_ASSIGN(auto query, BuildListRuleResultsQuery(advertiserID, filter, page, pageSize, lang));
  return core::decodeAnswer<ListRuleResultsResponse>(c.Get("/optimizer/rule/result/list/", query));
}

}  // namespace qz::api::optimizer
