/*
 * Validates a trending-list request, turns it into a GET query for /discovery/trending_list/ and
 * decodes the answer as a TrendingListResponse.
 */
#include "api/discovery/discovery.hpp"

namespace qz::api::discovery {

Result<core::Query> BuildTrendingListQuery(const TrendingListRequest& req) {
  // Both required fields are checked before any builder is made, advertiser_id first. Each check
  // returns at once, so an entirely empty request reports only the advertiser_id error.
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.DiscoveryType.empty()) return fail("discovery_type is required");
  core::QueryBuilder q;
  // The checked fields go through set(). The unchecked optional ones go through text().
  q.set("advertiser_id", req.AdvertiserID)
      .set("discovery_type", req.DiscoveryType)
      .text("country_code", req.CountryCode)
      .text("category_name", req.CategoryName)
      .text("date_range", req.DateRange);
  return q.take();
}

Result<core::Answer<TrendingListResponse>> GetTrendingList(const core::Client& c, const TrendingListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildTrendingListQuery(req));
  return core::decodeAnswer<TrendingListResponse>(c.Get("/discovery/trending_list/", query));
}

}  // namespace qz::api::discovery
