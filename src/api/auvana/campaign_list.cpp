/*
 * BuildListQuery turns the advertiser id, requested fields, paging and optional filter into a GET
 * query. List sends that query to the campaign get endpoint and decodes the response.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Result<core::Query> BuildListQuery(std::string_view advertiserID, const std::vector<std::string>& fields,
                                   int64_t page, int64_t pageSize, const std::optional<ListFiltering>& filter) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID);
  // Pagination and filtering are written after advertiser_id. If either step returns an error,
  // that error is returned instead of a query.
  QZ_TRY(applyListPagination(q, fields, page, pageSize));
  QZ_TRY(applyFilteringJSON(q, filter));
  return q.take();
}

Result<core::Answer<ListResponse>> List(const core::Client& c, std::string_view advertiserID,
                                        const std::vector<std::string>& fields, int64_t page, int64_t pageSize,
                                        const std::optional<ListFiltering>& filter) {
  QZ_TRY_ASSIGN(auto query, BuildListQuery(advertiserID, fields, page, pageSize, filter));
  return core::decodeAnswer<ListResponse>(c.Get("/auvana/campaign/get/", query));
}

}  // namespace qz::api::auvana
