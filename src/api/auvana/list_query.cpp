/*
 * Writes the shared list paging settings (fields, page, page_size) into a query builder.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Status applyListPagination(core::QueryBuilder& q, const std::vector<std::string>& fields, int64_t page,
                           int64_t pageSize) {
  q.list("fields", fields).positive("page", page).positive("page_size", pageSize);
  // Always succeeds. The Status return lets callers wrap it in QZ_TRY.
  return {};
}

}  // namespace qz::api::auvana
