/*
 * Looks up hashtags by keyword id and decodes the GET answer from /tool/hashtag/get/, letting the
 * caller keep answers whose data does not decode.
 */
#include "api/tool/tool.hpp"

namespace qz::api::tool {

Result<core::Query> BuildHashtagGetQuery(const HashtagGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  QZ_TRY(checkIDList("keyword_ids", req.KeywordIDs));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("keyword_ids", req.KeywordIDs);
  return q.take();
}

Result<core::Answer<HashtagGetResponse>> GetHashtag(const core::Client& c, const HashtagGetRequest& req,
                                                    bool keepUndecodable) {
  QZ_TRY_ASSIGN(auto query, BuildHashtagGetQuery(req));
  auto call = c.Get("/tool/hashtag/get/", query);
  // IgnoreFailure is chosen only when keepUndecodable is set and the call succeeded with a
  // non-empty value; a failed or empty call is decoded with Strict.
  const bool present = call && !call->empty();
  return core::decodeAnswer<HashtagGetResponse>(
      std::move(call), keepUndecodable && present ? core::DataPolicy::IgnoreFailure : core::DataPolicy::Strict);
}

}  // namespace qz::api::tool
