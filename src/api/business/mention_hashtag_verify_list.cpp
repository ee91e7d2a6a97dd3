/*
 * Builds and sends the GET query for /business/mention/hashtag/verify/list/. business_id and
 * username are both required, checked in that order, and they are the only keys.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Result<core::Query> BuildMentionHashtagVerifyListQuery(const MentionHashtagVerifyListRequest& req) {
  if (req.BusinessID.empty()) return fail(std::string(kMentionBusinessIDRequired));
  // The wording differs from the manage-list builder's message, but the rule is the same: any
  // non-empty handle passes.
  if (req.Username.empty()) return fail("username is required (the Business Account's @handle)");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID).set("username", req.Username);
  return q.take();
}

Result<core::Answer<MentionHashtagVerifyListResponse>> ListMentionHashtagVerify(
    const core::Client& c, const MentionHashtagVerifyListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMentionHashtagVerifyListQuery(req));
  return core::decodeAnswer<MentionHashtagVerifyListResponse>(c.Get("/business/mention/hashtag/verify/list/", query));
}

}  // namespace qz::api::business
