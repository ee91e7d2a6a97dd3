// Webhook subscriptions of a developer app (/subscription/...). The app identifies itself by
// its id and secret in the query or the body; the marketing token still travels in the header.
// Answers are decoded only when they carry `data`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::subscription {

struct GetRequest {
  std::string AppID, Secret, SubscribeEntity;
  int64_t Page = 0, PageSize = 0;
};

// What a subscription watches; which fields an entity needs is the platform's business.
struct SubscriptionDetail {
  std::string access_token;
  std::vector<std::string> product_filters;
  std::string lead_source, bc_id;
  std::vector<std::string> advertiser_ids;
  std::string notify_frequency, advertiser_id, library_id, page_id, adgroup_id, ad_id, qzo_qcm_account_id;
};
QZ_JSON_OMITEMPTY(SubscriptionDetail, access_token, product_filters, lead_source, bc_id, advertiser_ids,
                  notify_frequency, advertiser_id, library_id, page_id, adgroup_id, ad_id, qzo_qcm_account_id)

struct SubscribeRequest {
  std::string app_id, secret, subscribe_entity, callback_url;
  std::optional<SubscriptionDetail> subscription_detail;
  Status Validate() const;
};
QZ_JSON(SubscribeRequest, app_id, secret, subscribe_entity, callback_url, subscription_detail)

struct SubscribeResponse {
  std::string subscription_id;
};
QZ_JSON(SubscribeResponse, subscription_id)

struct UnsubscribeRequest {
  std::string app_id, secret, subscription_id;
  Status Validate() const;
};
QZ_JSON(UnsubscribeRequest, app_id, secret, subscription_id)

// The id as the platform sent it: a number, or a text holding one.
struct UnsubscribeResponse {
  json::FlexID subscription_id;
};
QZ_JSON(UnsubscribeResponse, subscription_id)

struct Subscription {
  std::string app_id, subscription_id, subscribe_entity, callback_url;
  std::optional<SubscriptionDetail> subscription_detail;
};
QZ_JSON_OMITEMPTY(Subscription, app_id, subscription_id, subscribe_entity, callback_url, subscription_detail)

struct GetResponse {
  std::vector<Subscription> subscriptions;
  std::optional<core::PageInfo> page_info;
};
QZ_JSON_FIELDS(GetResponse, QZ_JSON_KEY("subscriptions", subscriptions),
               QZ_JSON_KEY("page_info", page_info, json::kOmitEmpty))

Result<core::Query> BuildGetQuery(const GetRequest& req);
Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req);
Result<core::Answer<SubscribeResponse>> Subscribe(const core::Client& c, const SubscribeRequest& req);
Result<core::Answer<UnsubscribeResponse>> Unsubscribe(const core::Client& c, const UnsubscribeRequest& req);

}  // namespace qz::api::subscription
