#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildHashtagGetQuery(const HashtagGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.KeywordIDs.empty()) return fail("keyword_ids is required (at least 1)");
  for (size_t i = 0; i < req.KeywordIDs.size(); ++i)
    if (req.KeywordIDs[i].empty()) return fail(gofmt::sprintf("keyword_ids[%d] is empty", static_cast<int64_t>(i)));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("keyword_ids", req.KeywordIDs);
  return q.take();
}

Result<core::Answer<HashtagGetResponse>> GetHashtag(const core::Client& c, const HashtagGetRequest& req,
                                                    bool keepUndecodable) {
  QZ_TRY_ASSIGN(auto query, BuildHashtagGetQuery(req));
  auto call = c.Get("/tool/hashtag/get/", query);
  const bool present = call && !call->empty();
  return core::decodeAnswer<HashtagGetResponse>(
      std::move(call), keepUndecodable && present ? core::DataPolicy::IgnoreFailure : core::DataPolicy::Strict);
}

}  // namespace qz::api::tool
