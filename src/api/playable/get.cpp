/*
 * Turns a GetRequest into query parameters for /playable/get/, sends them with a GET and decodes
 * the list of playables with its optional page info.
 */
#include "api/playable/playable.hpp"

namespace qz::api::playable {

Result<core::Query> BuildGetQuery(const GetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  // advertiser_id goes through set as the only required value, while the filters and paging go
  // through text and positive.
  q.set("advertiser_id", req.AdvertiserID)
      .text("playable_id", req.PlayableID)
      .text("playable_name", req.PlayableName)
      .text("playable_url", req.PlayableURL)
      .text("status", req.Status)
      .text("operation_status", req.OperationStatus)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildGetQuery(req));
  return core::decodeAnswer<GetResponse>(c.Get("/playable/get/", query));
}

}  // namespace qz::api::playable
