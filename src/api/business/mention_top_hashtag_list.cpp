/*
 * Lists top hashtags from mentions by reusing the top-keyword query builder. As a result,
 * business_id is the only required key and regions the only optional one.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

// The same keys as the top-keyword list.
Result<core::Query> BuildMentionTopHashtagListQuery(const MentionTopHashtagListRequest& req) {
  // A change to BuildMentionTopWordListQuery changes this endpoint's query too.
  return BuildMentionTopWordListQuery(req);
}

Result<core::Answer<MentionTopHashtagListResponse>> ListMentionTopHashtags(const core::Client& c,
                                                                           const MentionTopHashtagListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMentionTopHashtagListQuery(req));
  return core::decodeAnswer<MentionTopHashtagListResponse>(c.Get("/business/mention/top_hashtag/list/", query));
}

}  // namespace qz::api::business
