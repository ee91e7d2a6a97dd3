/*
 * Validates a video-list request, builds its GET query and decodes the /discovery/video_list/
 * answer as a VideoListResponse. Unlike the trending list, it needs at least one hashtag id.
 */
#include "api/discovery/discovery.hpp"

namespace qz::api::discovery {

Result<core::Query> BuildVideoListQuery(const VideoListRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.DiscoveryType.empty()) return fail("discovery_type is required");
  // An empty hashtag list fails here, before any query is built. Any non-empty list is handed
  // whole to list().
  if (req.HashtagIDs.empty()) return fail("hashtag_ids is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("discovery_type", req.DiscoveryType)
      .list("hashtag_ids", req.HashtagIDs)
      .text("country_code", req.CountryCode)
      .text("date_range", req.DateRange);
  return q.take();
}

Result<core::Answer<VideoListResponse>> GetVideoList(const core::Client& c, const VideoListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildVideoListQuery(req));
  return core::decodeAnswer<VideoListResponse>(c.Get("/discovery/video_list/", query));
}

}  // namespace qz::api::discovery
