/*
 * Lists an advertiser's zupas. BuildListQuery checks the advertiser ID and puts it, page and
 * page_size into a query. List then sends that query as a GET and decodes the answer as a
 * ListResponse.
 */
#include "api/zupas/zupas.hpp"

namespace qz::api::zupas {

Result<core::Query> BuildListQuery(std::string_view advertiserID, int64_t page, int64_t pageSize) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).positive("page", page).positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<ListResponse>> List(const core::Client& c, std::string_view advertiserID, int64_t page,
                                        int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildListQuery(advertiserID, page, pageSize));
  return core::decodeAnswer<ListResponse>(c.Get("/zupas/get/", query));
}

}  // namespace qz::api::zupas
