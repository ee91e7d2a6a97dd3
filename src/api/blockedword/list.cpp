/*
 * Lists an advertiser's blocked words. Only advertiser_id is required here, while page and
 * page_size go to the builder's positive() with no range check of their own. The answer's data is
 * decoded only when present.
 */
#include "api/blockedword/blockedword.hpp"

namespace qz::api::blockedword {

Result<core::Query> BuildListQuery(const std::string& advertiserID, int64_t page, int64_t pageSize) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).positive("page", page).positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<ListResponse>> List(const core::Client& c, const std::string& advertiserID, int64_t page,
                                        int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildListQuery(advertiserID, page, pageSize));
  return core::decodeAnswer<ListResponse>(c.Get("/blockedword/list/", query), core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::blockedword
