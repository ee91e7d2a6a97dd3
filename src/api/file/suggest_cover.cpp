/*
 * Asks for suggested covers of one video with a GET. The builder checks the advertiser id, the
 * video id and the poster count, and any failure stops the call before anything is sent.
 */
#include "api/file/file.hpp"
#include "core/gofmt.hpp"

namespace qz::api::file {

Result<core::Query> BuildSuggestCoverQuery(const std::string& advertiserID, const std::string& videoID,
                                           int64_t posterNumber) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (videoID.empty()) return fail("video_id is required");
  // Both bounds are inclusive: 0 and 10 pass, while -1 and 11 fail.
  if (posterNumber < 0 || posterNumber > 10)
    return fail(gofmt::sprintf("poster_number must be 1-10, got %d", posterNumber));
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).set("video_id", videoID).positive("poster_number", posterNumber);
  return q.take();
}

Result<core::Answer<SuggestCoverResponse>> GetSuggestCovers(const core::Client& c, const std::string& advertiserID,
                                                            const std::string& videoID, int64_t posterNumber) {
  QZ_TRY_ASSIGN(auto query, BuildSuggestCoverQuery(advertiserID, videoID, posterNumber));
  return core::decodeAnswer<SuggestCoverResponse>(c.Get("/file/video/suggestcover/", query));
}

}  // namespace qz::api::file
