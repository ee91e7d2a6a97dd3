/*
 * Lists the hashtags managed for a business account handle. The builder requires business_id and
 * then username, and the call sends them by GET.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Result<core::Query> BuildMentionHashtagManageListQuery(const MentionHashtagManageListRequest& req) {
  if (req.BusinessID.empty()) return fail(std::string(kMentionBusinessIDRequired));
  if (req.Username.empty()) return fail("username is required (Business Account handle)");
  core::QueryBuilder q;
  // No optional keys are added, so the query holds exactly these two.
  q.set("business_id", req.BusinessID).set("username", req.Username);
  return q.take();
}

Result<core::Answer<MentionHashtagManageListResponse>> ListMentionHashtagManage(
    const core::Client& c, const MentionHashtagManageListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMentionHashtagManageListQuery(req));
  return core::decodeAnswer<MentionHashtagManageListResponse>(c.Get("/business/mention/hashtag/manage/list/", query));
}

}  // namespace qz::api::business
