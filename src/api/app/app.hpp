// Mobile apps (/app/...): registration, reads, optimization events, and app event reporting.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"
#include "core/body.hpp"

namespace qz::api::app {

// ---- create, update ---------------------------------------------------------------------

struct TrackingInput {
  std::string click_url, impression_url;
};
// Each URL is left out of the encoded object when it is empty.
QZ_JSON_OMITEMPTY(TrackingInput, click_url, impression_url)

struct CreateAppRequest {
  std::string advertiser_id, download_url, partner;
  // An unset optional leaves the tracking_url key out, since the key list marks it kOmitEmpty; a
  // set value is encoded with TrackingInput's own omit-empty rule.
  std::optional<TrackingInput> tracking_url;
  // Fails when advertiser_id or download_url is empty, checked in that order; partner and
  // tracking_url may stay unset.
  Status Validate() const;
};
// advertiser_id and download_url have no kOmitEmpty, so they are always written, even when empty;
// CreateApp runs Validate first, so an empty one is refused before encoding.
QZ_JSON_FIELDS(CreateAppRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("download_url", download_url), QZ_JSON_KEY("partner", partner, json::kOmitEmpty),
               QZ_JSON_KEY("tracking_url", tracking_url, json::kOmitEmpty))

struct UpdateAppRequest {
  std::string advertiser_id, app_id, download_url, platform, partner;
  std::optional<TrackingInput> tracking_url;
  // A string rather than a bool, written only when it is not empty.
  std::string enable_retargeting;
  // Only advertiser_id and app_id are required; every other key is marked kOmitEmpty, so an update
  // carries just the fields the caller filled in.
  Status Validate() const;
};
QZ_JSON_FIELDS(UpdateAppRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("app_id", app_id),
               QZ_JSON_KEY("download_url", download_url, json::kOmitEmpty),
               QZ_JSON_KEY("platform", platform, json::kOmitEmpty), QZ_JSON_KEY("partner", partner, json::kOmitEmpty),
               QZ_JSON_KEY("tracking_url", tracking_url, json::kOmitEmpty),
               QZ_JSON_KEY("enable_retargeting", enable_retargeting, json::kOmitEmpty))

struct CreateAppResponse {
  std::string app_id;
};
QZ_JSON(CreateAppResponse, app_id)
struct UpdateAppResponse {};
QZ_JSON(UpdateAppResponse)

Result<core::Answer<CreateAppResponse>> CreateApp(const core::Client& c, const CreateAppRequest& req);
Result<core::Answer<UpdateAppResponse>> UpdateApp(const core::Client& c, const UpdateAppRequest& req);

// ---- info, list -------------------------------------------------------------------------

struct Icon {
  int64_t width = 0, height = 0;
  std::string web_uri;
};
QZ_JSON(Icon, width, height, web_uri)
struct Partner {
  std::string partner_id, partner_name, partner_logo;
};
QZ_JSON(Partner, partner_id, partner_name, partner_logo)
struct QuazelApp {
  std::string quazel_app_id;
};
QZ_JSON(QuazelApp, quazel_app_id)
struct Tracking {
  std::string click_url, impression_url, retargeting_click_url, retargeting_impression_url;
};
QZ_JSON(Tracking, click_url, impression_url, retargeting_click_url, retargeting_impression_url)

struct App {
  // create_time is kept as the text received; nothing here parses it.
  std::string advertiser_id, app_id, app_platform_id, app_name, package_name, platform, download_url, create_time;
  bool self_attribution_enabled = false;
  // skan_allowed is text, while the flags on either side of it are bools.
  std::string skan_allowed;
  bool advanced_dedicated_campaign_allowed = false;
  std::string enable_retargeting;
  std::optional<Icon> icon;
  std::optional<Partner> partner;
  std::vector<QuazelApp> quazel_apps;
  std::optional<Tracking> tracking_url;
};
QZ_JSON(App, advertiser_id, app_id, app_platform_id, app_name, package_name, platform, download_url, create_time,
        self_attribution_enabled, skan_allowed, advanced_dedicated_campaign_allowed, enable_retargeting, icon,
        partner, quazel_apps, tracking_url)

struct GetInfoResponse {
  App app;
};
QZ_JSON(GetInfoResponse, app)

struct ListResponse {
  std::vector<App> apps;
};
QZ_JSON(ListResponse, apps)

struct GetInfoRequest {
  // Not a JSON type: GetInfo copies both values into the advertiser_id and app_id query keys and
  // fails if either is empty.
  std::string AdvertiserID, AppID;
};
struct ListRequest {
  std::string AdvertiserID;
  // Sent as the app_platform_ids query list; it may be empty, since only AdvertiserID is required.
  std::vector<std::string> AppPlatformIDs;
};

Result<core::Answer<GetInfoResponse>> GetInfo(const core::Client& c, const GetInfoRequest& req);
// Builds and checks the query without a client, so its rules can be tested alone; List calls it
// before any request.
Result<core::Query> BuildListQuery(const ListRequest& req);
Result<core::Answer<ListResponse>> List(const core::Client& c, const ListRequest& req);

// ---- optimization events ------------------------------------------------------------------

struct BidTypeAvailability {
  bool no_bid_enabled = false, auto_bid_enabled = false, multi_bid_enabled = false;
};
QZ_JSON(BidTypeAvailability, no_bid_enabled, auto_bid_enabled, multi_bid_enabled)

// The platform names the event lists either `optimization_*` or, in its older form,
// `external_*`; the accessors take the current form whenever it carries anything.
struct OptimizationEvent {
  std::string optimization_event, external_action, statistic_type, availability_status;
  double conversions = 0, unlock_threshold = 0;
  bool is_beta = false;
  std::optional<BidTypeAvailability> bid_type_availability;
  // A vector of the enclosing type is allowed because std::vector accepts an incomplete element
  // type; each nested event can hold deep events of its own.
  std::vector<OptimizationEvent> deep_optimization_events, deep_external_actions;

  // Both accessors return a reference into this object, valid only while it lives; when the
  // preferred member is empty the other is returned, even if that one is empty too.
  const std::string& EventName() const;
  const std::vector<OptimizationEvent>& DeepEvents() const;
};
QZ_JSON(OptimizationEvent, optimization_event, external_action, statistic_type, availability_status, conversions,
        unlock_threshold, is_beta, bid_type_availability, deep_optimization_events, deep_external_actions)

struct OptimizationEventResponse {
  std::vector<OptimizationEvent> optimization_events, external_actions;
  // std::optional keeps a key missing from the reply apart from an explicit false.
  std::optional<bool> no_bid_enabled, auto_bid_enabled, multi_bid_enabled;

  const std::vector<OptimizationEvent>& Items() const;
};
QZ_JSON(OptimizationEventResponse, optimization_events, external_actions, no_bid_enabled, auto_bid_enabled,
        multi_bid_enabled)

struct RetargetingEventResponse {
  // Plain event names here, not OptimizationEvent records.
  std::vector<std::string> optimization_events, external_actions;

  const std::vector<std::string>& Items() const;
};
QZ_JSON(RetargetingEventResponse, optimization_events, external_actions)

struct OptimizationEventRequest {
  std::string AdvertiserID, AppID, PlacementType;
  std::vector<std::string> Placement;
  std::string OptimizationGoal, Objective, AppPromotionType;
  std::optional<bool> AvailableOnly, IsSkan;  // sent only when given
};
struct RetargetingEventRequest {
  std::string AdvertiserID, AppID;
};

Result<core::Query> BuildOptimizationEventQuery(const OptimizationEventRequest& req);
Result<core::Answer<OptimizationEventResponse>> GetOptimizationEvent(const core::Client& c,
                                                                     const OptimizationEventRequest& req);
Result<core::Answer<RetargetingEventResponse>> GetRetargetingEvent(const core::Client& c,
                                                                   const RetargetingEventRequest& req);

// ---- event reporting (keyed by the platform's app id, not an advertiser) ------------------

inline constexpr std::string_view trackRequiredFields[] = {"quazel_app_id", "context"};
// Track checks raw bodies against trackRequiredFields (quazel_app_id, context), and Batch checks
// them against this list (quazel_app_id, batch).
inline constexpr std::string_view batchRequiredFields[] = {"quazel_app_id", "batch"};

struct TrackSummary {};
QZ_JSON(TrackSummary)

struct FailedEvent {
  json::Int order_in_batch;
  std::string error;
};
QZ_JSON(FailedEvent, order_in_batch, error)

struct BatchSummary {
  // Each failed_events entry pairs order_in_batch with its error text.
  bool partial_failure = false;
  std::vector<FailedEvent> failed_events;
};
QZ_JSON(BatchSummary, partial_failure, failed_events)

Status ValidateTrackBody(std::string_view body);
Status ValidateBatchBody(std::string_view body);
// Check the merged body and post it as it is.
Result<core::Answer<TrackSummary>> Track(const core::Client& c, std::string_view body);
// Unlike Track, passes no data policy to decodeAnswer.
Result<core::Answer<BatchSummary>> Batch(const core::Client& c, std::string_view body);

}  // namespace qz::api::app
