/*
 * Checks a change log listing request field by field, builds its query keys and sends a GET to the
 * change log endpoint. The checks run in a fixed order and stop at the first failure, so only one
 * problem is reported and nothing is sent.
 */
#include "api/bc/finance.hpp"
#include "core/gofmt.hpp"

namespace qz::api::bc {

Result<core::Query> BuildListChangelogQuery(const ListChangelogRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (const auto& f = req.Filtering) {
    // Comparing the two empty() flags catches exactly one date being set. For example, start set
    // and end empty gives false != true, so the request fails.
    if (f->start_date.empty() != f->end_date.empty())
      return fail("filtering.start_date and filtering.end_date must both be set or both be empty");
    // An empty activity_type skips this check; a set one must appear in changelogActivityTypes.
    if (!f->activity_type.empty() && !oneOf(changelogActivityTypes, f->activity_type))
      return fail(gofmt::sprintf("filtering.activity_type %q invalid; must be ALL / USER / ACCOUNT / ASSET / BUSINESS",
                                 f->activity_type));
  }
  if (!req.SortField.empty() && !oneOf(changelogSortFields, req.SortField))
    return fail(gofmt::sprintf("sort_field %q invalid; only operation_time supported", req.SortField));
  if (!req.SortType.empty() && !oneOf(changelogSortTypes, req.SortType))
    return fail(gofmt::sprintf("sort_type %q invalid; must be DESC / ASC", req.SortType));
  // The paging check runs after the sort checks, so a bad sort_type is reported before a page_size
  // of 60.
  QZ_TRY(checkPageUpTo50(req.Page, req.PageSize));
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).filtering("filtering", req.Filtering);
  q.text("lang", req.Lang).text("sort_field", req.SortField).text("sort_type", req.SortType);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ListChangelogResponse>> ListChangelog(const core::Client& c, const ListChangelogRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListChangelogQuery(req));
  return core::decodeAnswer<ListChangelogResponse>(c.Get("/changelog/get/", query));
}

}  // namespace qz::api::bc
