/*
 * Builds the /auvana/ad/get/ query from a required advertiser, a page-size cap, the shared paging
 * keys and the JSON filter, then fetches and decodes the ads.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Result<core::Query> BuildListAdsQuery(const ListAdsRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // Example: PageSize 150 fails with "page_size max is 100 for /auvana/ad/get/, got 150"; 0 or a
  // negative value passes this check.
  if (req.PageSize > 100)
    return fail("page_size max is 100 for /auvana/ad/get/, got " + std::to_string(req.PageSize));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID);
  QZ_TRY(applyListPagination(q, req.Fields, req.Page, req.PageSize));
  QZ_TRY(applyFilteringJSON(q, req.Filtering));
  return q.take();
}

Result<core::Answer<ListAdsResponse>> ListAds(const core::Client& c, const ListAdsRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListAdsQuery(req));
  return core::decodeAnswer<ListAdsResponse>(c.Get("/auvana/ad/get/", query));
}

}  // namespace qz::api::auvana
