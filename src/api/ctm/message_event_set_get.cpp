/*
 * Fetches the message event sets of an ad account through GET /ctm/message_event_set/get/.
 * BuildMessageEventSetGetQuery requires the advertiser ID, the messaging app type and the
 * messaging app account ID. It checks them in that order, so the first empty one is the error
 * reported, then adds the event name and event set IDs as filters. GetMessageEventSet returns
 * either that build error or the decoded answer.
 */
#include "api/ctm/ctm.hpp"

namespace qz::api::ctm {

Result<core::Query> BuildMessageEventSetGetQuery(const MessageEventSetGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.MessagingAppType.empty()) return fail("messaging_app_type is required");
  if (req.MessagingAppAccountID.empty()) return fail("messaging_app_account_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("messaging_app_type", req.MessagingAppType)
      .set("messaging_app_account_id", req.MessagingAppAccountID)
      .text("message_event_name", req.MessageEventName)
      .list("message_event_set_ids", req.MessageEventSetIDs);
  return q.take();
}

Result<core::Answer<MessageEventSetGetResponse>> GetMessageEventSet(const core::Client& c,
                                                                    const MessageEventSetGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMessageEventSetGetQuery(req));
  return core::decodeAnswer<MessageEventSetGetResponse>(c.Get("/ctm/message_event_set/get/", query));
}

}  // namespace qz::api::ctm
