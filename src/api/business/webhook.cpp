/*
 * Checks and sends the business webhook calls. Update and delete post the request marshalled to
 * JSON, and list sends a GET query. Every request first passes the shared checkApp test for app_id
 * and secret, then its own field checks. The answer is decoded by core::decodeAnswer into the
 * matching response type.
 */
#include "api/business/business.hpp"

namespace qz::api::business {

namespace webhook {
// Shared failure text for the event_type checks in update, delete and list, so all three report
// the same message.
constexpr std::string_view kEventType = "event_type is required (VIDEO / COMMENT)";

// Tests app_id before secret, so when both are empty the message names app_id. An empty Status
// means both are present.
Status checkApp(std::string_view appID, std::string_view secret) {
  if (appID.empty()) return fail("app_id is required");
  if (secret.empty()) return fail("secret is required");
  return {};
}
}  // namespace webhook

// An update also needs event_type and callback_url. The checks stop at the first empty field.
Status WebhookUpdateRequest::Validate() const {
  QZ_TRY(webhook::checkApp(app_id, secret));
  if (event_type.empty()) return fail(std::string(webhook::kEventType));
  if (callback_url.empty()) return fail("callback_url is required");
  return {};
}

// A delete needs event_type but, unlike an update, no callback_url.
Status WebhookDeleteRequest::Validate() const {
  QZ_TRY(webhook::checkApp(app_id, secret));
  if (event_type.empty()) return fail(std::string(webhook::kEventType));
  return {};
}

// These calls use the client's NoAuth paths, while app_id and secret travel inside the marshalled
// request itself.
Result<core::Answer<WebhookUpdateResponse>> UpdateWebhook(const core::Client& c, const WebhookUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<WebhookUpdateResponse>(c.PostNoAuth("/business/webhook/update/", json::marshal(req)));
}

Result<core::Answer<WebhookDeleteResponse>> DeleteWebhook(const core::Client& c, const WebhookDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<WebhookDeleteResponse>(c.PostNoAuth("/business/webhook/delete/", json::marshal(req)));
}

// Builds the query from the request's own AppID, Secret and EventType members, so the secret is
// sent in the query string. An empty EventType fails before any key is set.
Result<core::Query> BuildWebhookListQuery(const WebhookListRequest& req) {
  QZ_TRY(webhook::checkApp(req.AppID, req.Secret));
  if (req.EventType.empty()) return fail(std::string(webhook::kEventType));
  core::QueryBuilder q;
  q.set("app_id", req.AppID).set("secret", req.Secret).set("event_type", req.EventType);
  return q.take();
}

Result<core::Answer<WebhookListResponse>> ListWebhook(const core::Client& c, const WebhookListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildWebhookListQuery(req));
  return core::decodeAnswer<WebhookListResponse>(c.GetNoAuth("/business/webhook/list/", query));
}

}  // namespace qz::api::business
