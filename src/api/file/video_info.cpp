/*
 * Fetches info for a list of video ids with a GET. The builder requires an advertiser id and then
 * 1 to 60 non-empty ids, checked in that order, before handing the list to the query builder.
 */
#include "api/file/file.hpp"
#include "core/gofmt.hpp"

namespace qz::api::file {

Result<core::Query> BuildVideoInfoQuery(const std::string& advertiserID, const std::vector<std::string>& videoIDs) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (videoIDs.empty()) return fail("video_ids is required (at least 1)");
  if (videoIDs.size() > 60) return fail(gofmt::sprintf("video_ids max is 60, got %d", videoIDs.size()));
  // An empty id fails with its index, so an empty third id gives "video_ids[2] is empty".
  for (size_t i = 0; i < videoIDs.size(); ++i)
    if (videoIDs[i].empty()) return fail(gofmt::sprintf("video_ids[%d] is empty", i));
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).list("video_ids", videoIDs);
  return q.take();
}

Result<core::Answer<VideoInfoResponse>> GetVideoInfo(const core::Client& c, const std::string& advertiserID,
                                                     const std::vector<std::string>& videoIDs) {
  QZ_TRY_ASSIGN(auto query, BuildVideoInfoQuery(advertiserID, videoIDs));
  return core::decodeAnswer<VideoInfoResponse>(c.Get("/file/video/ad/info/", query));
}

}  // namespace qz::api::file
