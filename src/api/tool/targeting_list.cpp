/*
 * Validates a targeting-list request and sends it as the query of a GET to /tool/targeting/list/,
 * decoding the answer into TargetingListResponse. Scene must be given and must be ISP. Unlike
 * TargetingInfoRequest, an empty scene is an error here rather than a default.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildTargetingListQuery(const TargetingListRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.LocationIDs.empty()) return fail("location_ids is required (at least 1 COUNTRY-level geo_id)");
  if (req.LocationIDs.size() > 1000)
    return fail(gofmt::sprintf("location_ids max is 1000, got %d", static_cast<int64_t>(req.LocationIDs.size())));
  // Every ID is checked, so the error names the first empty index, e.g. location_ids[2].
  for (size_t i = 0; i < req.LocationIDs.size(); ++i)
    if (req.LocationIDs[i].empty()) return fail(gofmt::sprintf("location_ids[%d] is empty", static_cast<int64_t>(i)));
  if (req.Scene.empty()) return fail("scene is required (only ISP supported)");
  if (req.Scene != "ISP")
    return fail(gofmt::sprintf("scene %q invalid; only ISP supported by this endpoint", req.Scene));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("location_ids", req.LocationIDs).set("scene", req.Scene);
  return q.take();
}

Result<core::Answer<TargetingListResponse>> TargetingList(const core::Client& c, const TargetingListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildTargetingListQuery(req));
  return core::decodeAnswer<TargetingListResponse>(c.Get("/tool/targeting/list/", query));
}

}  // namespace qz::api::tool
