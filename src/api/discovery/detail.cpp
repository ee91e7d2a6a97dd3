/*
 * Fetches one hashtag's trend detail through GET /discovery/detail/. Unlike the CML builders,
 * BuildDetailQuery treats all five fields as required and checks them in the order they are sent,
 * so the first empty one is the error reported. GetDetail decodes the answer, including the
 * optional audience insights, into DetailResponse.
 */
#include "api/discovery/discovery.hpp"

namespace qz::api::discovery {

Result<core::Query> BuildDetailQuery(const DetailRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.DiscoveryType.empty()) return fail("discovery_type is required");
  if (req.HashtagID.empty()) return fail("hashtag_id is required");
  if (req.CountryCode.empty()) return fail("country_code is required");
  if (req.DateRange.empty()) return fail("date_range is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("discovery_type", req.DiscoveryType)
      .set("hashtag_id", req.HashtagID)
      .set("country_code", req.CountryCode)
      .set("date_range", req.DateRange);
  return q.take();
}

Result<core::Answer<DetailResponse>> GetDetail(const core::Client& c, const DetailRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildDetailQuery(req));
  return core::decodeAnswer<DetailResponse>(c.Get("/discovery/detail/", query));
}

}  // namespace qz::api::discovery
