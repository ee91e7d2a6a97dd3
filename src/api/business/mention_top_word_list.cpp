/*
 * Builds and sends the GET query for top keywords in mentions. business_id is required and regions
 * is added as an optional list. BuildMentionTopHashtagListQuery calls this builder, so both
 * endpoints share its rules.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Result<core::Query> BuildMentionTopWordListQuery(const MentionTopWordListRequest& req) {
  if (req.BusinessID.empty()) return fail(std::string(kMentionBusinessIDRequired));
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID).list("regions", req.Regions);
  return q.take();
}

Result<core::Answer<MentionTopWordListResponse>> ListMentionTopWords(const core::Client& c,
                                                                     const MentionTopWordListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMentionTopWordListQuery(req));
  return core::decodeAnswer<MentionTopWordListResponse>(c.Get("/business/mention/top_word/list/", query));
}

}  // namespace qz::api::business
