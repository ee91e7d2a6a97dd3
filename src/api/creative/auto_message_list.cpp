/*
 * Turns a list request for automatic messages into a GET query after checking the advertiser and
 * the message type, then decodes the answer.
 */
#include "api/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::api::creative {

Result<core::Query> BuildListAutoMessageQuery(const ListAutoMessageRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  QZ_TRY(checkAutoMessageType(req.AutoMessageType));
  // Only negative values fail here; 0, the default, passes both page checks, and a page_size of
  // 101 fails.
  if (req.Page < 0) return fail(gofmt::sprintf("page must be ≥1, got %d", req.Page));
  if (req.PageSize < 0 || req.PageSize > 100) return fail(gofmt::sprintf("page_size must be 1-100, got %d", req.PageSize));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("auto_message_type", req.AutoMessageType)
      .text("auto_message_id", req.AutoMessageID)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ListAutoMessageResponse>> ListAutoMessages(const core::Client& c,
                                                               const ListAutoMessageRequest& req) {
  // A validation failure returns here before any request is sent.
  QZ_TRY_ASSIGN(auto query, BuildListAutoMessageQuery(req));
  return core::decodeAnswer<ListAutoMessageResponse>(c.Get("/creative/auto_message/get/", query));
}

}  // namespace qz::api::creative
