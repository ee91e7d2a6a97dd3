#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Status applyListPagination(core::QueryBuilder& q, const std::vector<std::string>& fields, int64_t page,
                           int64_t pageSize) {
  q.list("fields", fields).positive("page", page).positive("page_size", pageSize);
  return {};
}

Status applyFilteringJSON(core::QueryBuilder& q, const json::Node* filter) {
  if (filter == nullptr) return {};
  const std::string text = json::encode(*filter);
  if (text == "{}") return {};
  q.set("filtering", text);
  return {};
}

}  // namespace qz::api::auvana
