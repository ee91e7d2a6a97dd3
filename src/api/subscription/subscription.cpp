/*
 * Wraps the three webhook subscription calls. Get builds a query from the app id, secret, entity
 * and paging and sends a GET. Subscribe and Unsubscribe validate their request and POST it as
 * JSON. Each call stops at the first failing check, before any request is sent, and every answer
 * is decoded with the WhenPresent policy.
 */
#include "api/subscription/subscription.hpp"

#include "core/require.hpp"

namespace qz::api::subscription {

Result<core::Query> BuildGetQuery(const GetRequest& req) {
  QZ_TRY(core::requireAll({{"app_id", req.AppID}, {"secret", req.Secret}}));
  core::QueryBuilder q;
  q.set("app_id", req.AppID).set("secret", req.Secret).text("subscribe_entity", req.SubscribeEntity);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildGetQuery(req));
  return core::decodeAnswer<GetResponse>(c.Get("/subscription/get/", query), core::DataPolicy::WhenPresent);
}

Status SubscribeRequest::Validate() const {
  QZ_TRY(core::requireAll(
      {{"app_id", app_id}, {"secret", secret}, {"subscribe_entity", subscribe_entity}, {"callback_url", callback_url}}));
  // Only the presence of subscription_detail is checked; none of its fields is validated here.
  if (!subscription_detail) return fail("subscription_detail is required");
  return {};
}

Result<core::Answer<SubscribeResponse>> Subscribe(const core::Client& c, const SubscribeRequest& req) {
  QZ_TRY(req.Validate());
  // The whole request, app_id and secret included, becomes the JSON body.
  return core::decodeAnswer<SubscribeResponse>(c.Post("/subscription/subscribe/", json::tryMarshal(req)),
                                               core::DataPolicy::WhenPresent);
}

Status UnsubscribeRequest::Validate() const {
  return core::requireAll({{"app_id", app_id}, {"secret", secret}, {"subscription_id", subscription_id}});
}

Result<core::Answer<UnsubscribeResponse>> Unsubscribe(const core::Client& c, const UnsubscribeRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<UnsubscribeResponse>(c.Post("/subscription/unsubscribe/", json::tryMarshal(req)),
                                                 core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::subscription
