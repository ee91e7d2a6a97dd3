// Pixels: web events (POST /pixel/track/, /pixel/batch/), the account's pixels
// (/pixel/create/, /pixel/update/, /pixel/list/), their events and statistics
// (/pixel/event/..., /pixel/instant_page/event/).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"
#include "core/body.hpp"

namespace qz::api::pixel {

// ---- web events ---------------------------------------------------------------------------

inline constexpr std::string_view trackRequiredFields[] = {"pixel_code", "event", "context"};
// These are the keys a raw batch body must have. batch takes the place of the event and context
// that a track body needs.
inline constexpr std::string_view batchRequiredFields[] = {"pixel_code", "batch"};
// Wraps the track keys in a body::Check with no keyed list, unlike updateCheck.
inline constexpr body::Check trackCheck{.required = trackRequiredFields};
// ValidateBatchBody reads this through body::check before Batch posts.
inline constexpr body::Check batchCheck{.required = batchRequiredFields};

// Has no fields, so nothing is read from the data of a track answer.
struct TrackResponse {};
QZ_JSON_NAMED_FIELDS(TrackResponse, "pixel.TrackResponse")

struct BatchFailedEvent {
  // Position of the failed event within the posted batch. It has no kOmitEmpty, so it is written
  // even when zero, unlike error.
  json::Int order_in_batch;
  std::string error;
};
QZ_JSON_NAMED_FIELDS(BatchFailedEvent, "pixel.BatchFailedEvent", QZ_JSON_KEY("order_in_batch", order_in_batch),
                     QZ_JSON_KEY("error", error, json::kOmitEmpty))

struct BatchResponse {
  // Stays false when the answer does not set it.
  bool partial_failure = false;
  // Holds one entry per failed event, each located by order_in_batch.
  std::vector<BatchFailedEvent> failed_events;
};
QZ_JSON_OMITEMPTY(BatchResponse, partial_failure, failed_events)

Status ValidateTrackBody(std::string_view body);
Status ValidateBatchBody(std::string_view body);
// Check the merged body and post it unchanged.
Result<core::Answer<TrackResponse>> Track(const core::Client& c, std::string_view body);
// Runs ValidateBatchBody first, then posts the same string to /pixel/batch/.
Result<core::Answer<BatchResponse>> Batch(const core::Client& c, std::string_view body);

// ---- pixels -------------------------------------------------------------------------------

struct CreateRequest {
  std::string advertiser_id;
  std::string pixel_name;
  // Optional: Validate does not check it, and it is left out of the JSON when empty.
  std::string pixel_category;
  // Reports advertiser_id first, then pixel_name, and returns a default Status when both are set.
  Status Validate() const;
};
// advertiser_id and pixel_name are always written, so Validate is what keeps them non-empty.
QZ_JSON_FIELDS(CreateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("pixel_name", pixel_name),
               QZ_JSON_KEY("pixel_category", pixel_category, json::kOmitEmpty))

struct AdvancedMatchingFields {
  bool phone_number = false;
  bool email = false;
};
QZ_JSON(AdvancedMatchingFields, phone_number, email)

struct AutoMatchFields {
  // Extends the two advanced matching flags with name, address and external_id.
  bool phone_number = false;
  bool email = false;
  bool name = false;
  bool address = false;
  bool external_id = false;
};
QZ_JSON(AutoMatchFields, phone_number, email, name, address, external_id)

struct AssetOwnership {
  std::string asset_relation_status;
  bool ownership_status = false;
  std::string owner_bc_id;
  // Kept as the raw integer the answer holds, and 0 when it was never set.
  int64_t updated_at = 0;
};
QZ_JSON(AssetOwnership, asset_relation_status, ownership_status, owner_bc_id, updated_at)

struct CreateResponse {
  std::string pixel_id, pixel_code, pixel_name, pixel_category, partner_name;
  // Both matching blocks are held by value here, whereas Pixel keeps them optional. A create
  // answer therefore cannot tell an absent block from one with every flag false.
  AdvancedMatchingFields advanced_matching_fields;
  AutoMatchFields automatic_advanced_matching_fields;
  bool enable_first_party_cookies = false;
  bool enable_expanded_data_sharing = false;
};
QZ_JSON(CreateResponse, pixel_id, pixel_code, pixel_name, pixel_category, partner_name, advanced_matching_fields,
        automatic_advanced_matching_fields, enable_first_party_cookies, enable_expanded_data_sharing)

inline constexpr std::string_view updateRequiredFields[] = {"advertiser_id", "pixel_id", "pixel_name"};
// pixel_name counts as present whenever the body has the key ("" and null included).
inline constexpr std::string_view updateKeyedFields[] = {"pixel_name"};
// The only check in this header with a keyed list. pixel_name appears in both lists, while
// advertiser_id and pixel_id are in the required list only.
inline constexpr body::Check updateCheck{.required = updateRequiredFields, .keyed = updateKeyedFields};

// Has no fields, so nothing is read from an update answer.
struct UpdateResponse {};
QZ_JSON_NAMED_FIELDS(UpdateResponse, "pixel.UpdateResponse")

struct ListFilter {
  // Optional, so an unset filter stays distinct from an explicit false.
  std::optional<bool> available_for_catalog_only;
};
QZ_JSON_OMITEMPTY(ListFilter, available_for_catalog_only)

struct ListRequest {
  // This request has no JSON declaration. BuildListQuery turns each member into its own query key,
  // for example OrderBy into order_by.
  std::string AdvertiserID, Code, PixelID, Name, OrderBy;
  // Sent as the filtering record only when set.
  std::optional<ListFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct EventRule {
  // operator_ has a trailing underscore because operator is a C++ keyword. Its JSON key stays
  // "operator".
  std::string operator_, trigger, value, variable;
};
QZ_JSON_FIELDS(EventRule, QZ_JSON_KEY("operator", operator_), QZ_JSON_KEY("trigger", trigger),
               QZ_JSON_KEY("value", value), QZ_JSON_KEY("variable", variable))

struct PixelEvent {
  // currency_value is held as a string, not a number.
  std::string currency_value, currency, name;
  bool deprecated = false;
  std::string event_type, optimization_event, custom_event_type, event_code, event_id, statistic_type;
  std::vector<EventRule> rules;
};
QZ_JSON(PixelEvent, currency_value, currency, name, deprecated, event_type, optimization_event, custom_event_type,
        event_code, event_id, statistic_type, rules)

struct Pixel {
  std::string pixel_id, pixel_code, pixel_name, pixel_category, pixel_script, pixel_setup_mode, partner_name,
      create_time, activity_status;
  bool enable_first_party_cookies = false;
  bool enable_expanded_data_sharing = false;
  // These blocks are optional here, unlike in CreateResponse, so a listed pixel may lack them
  // entirely.
  std::optional<AdvancedMatchingFields> advanced_matching_fields;
  std::optional<AutoMatchFields> automatic_advanced_matching_fields;
  // Empty when the answer has no ownership block.
  std::optional<AssetOwnership> asset_ownership;
  // Holds the events set up on this pixel, each with its own EventRule list.
  std::vector<PixelEvent> events;
};
QZ_JSON(Pixel, pixel_id, pixel_code, pixel_name, pixel_category, pixel_script, pixel_setup_mode, partner_name,
        create_time, activity_status, enable_first_party_cookies, enable_expanded_data_sharing,
        advanced_matching_fields, automatic_advanced_matching_fields, asset_ownership, events)

using PageInfo = core::PageInfo;

struct ListResponse {
  std::vector<Pixel> pixels;
  // Empty when the answer has no paging block.
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListResponse, pixels, page_info)

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req);
Status ValidateUpdateBody(std::string_view body);
Result<core::Answer<UpdateResponse>> Update(const core::Client& c, std::string_view body);
Result<core::Query> BuildListQuery(const ListRequest& req);
Result<core::Answer<ListResponse>> List(const core::Client& c, const ListRequest& req);

// ---- pixel events and statistics ----------------------------------------------------------

inline constexpr std::string_view eventCreateRequiredFields[] = {"advertiser_id", "pixel_id", "pixel_events"};
// ValidateEventCreateBody reads this check. pixel_events arrives inside the raw body and has no
// type of its own here.
inline constexpr body::Check eventCreateCheck{.required = eventCreateRequiredFields};

// Has no fields. CreateEvent decodes it with DataPolicy::ObjectOrNull.
struct EventCreateResponse {};
QZ_JSON_NAMED_FIELDS(EventCreateResponse, "pixel.EventCreateResponse")

struct EventUpdateRequest {
  // advertiser_id, event_id and event_name are always written and are checked by Validate. The
  // currency pair is optional and dropped from the JSON when empty.
  std::string advertiser_id, event_id, event_name, currency, currency_value;
  Status Validate() const;
};
QZ_JSON_FIELDS(EventUpdateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("event_id", event_id),
               QZ_JSON_KEY("event_name", event_name), QZ_JSON_KEY("currency", currency, json::kOmitEmpty),
               QZ_JSON_KEY("currency_value", currency_value, json::kOmitEmpty))

struct EventUpdateResponse {};
QZ_JSON_NAMED_FIELDS(EventUpdateResponse, "pixel.EventUpdateResponse")

struct EventDeleteRequest {
  // Both IDs are written without kOmitEmpty, and Validate requires each to be non-empty.
  std::string advertiser_id, event_id;
  Status Validate() const;
};
QZ_JSON(EventDeleteRequest, advertiser_id, event_id)

struct EventDeleteResponse {};
QZ_JSON_NAMED_FIELDS(EventDeleteResponse, "pixel.EventDeleteResponse")

struct EventStatsDateRange {
  // Dates are held as text. BuildEventStatsQuery requires both and sends them as one date_range
  // record.
  std::string start_date, end_date;
};
QZ_JSON(EventStatsDateRange, start_date, end_date)

struct EventStatsRequest {
  // A query-only request with no JSON form. PixelIDs must hold at least one entry, or the builder
  // fails.
  std::string AdvertiserID;
  EventStatsDateRange DateRange;
  std::vector<std::string> PixelIDs;
};

// Holds the counts of one event type for a pixel. EventTypeName returns a reference into the row,
// so it lives only as long as the row. For example, an empty pixel_event_type with
// custom_event_type "Signup" gives "Signup".
struct EventStatsRow {
  std::string pixel_event_type, custom_event_type;
  // All counters start at 0.
  int64_t attributed_count = 0, preview_count = 0, total_count = 0, browser_event_total_count = 0,
          server_event_total_count = 0;
  // The standard type, else the custom one.
  const std::string& EventTypeName() const { return pixel_event_type.empty() ? custom_event_type : pixel_event_type; }
};
QZ_JSON(EventStatsRow, pixel_event_type, custom_event_type, attributed_count, preview_count, total_count,
        browser_event_total_count, server_event_total_count)

struct EventStatsItem {
  std::string pixel_id;
  // Holds one row per event type of this pixel.
  std::vector<EventStatsRow> statistics;
};
QZ_JSON(EventStatsItem, pixel_id, statistics)

struct EventStatsResponse {
  std::vector<EventStatsItem> list;
};
QZ_JSON(EventStatsResponse, list)

struct InstantPageEventRequest {
  // ObjectiveType and OptimizationGoal are required by BuildInstantPageEventQuery. IsRetargeting
  // is sent only when set.
  std::string AdvertiserID, ObjectiveType, OptimizationGoal;
  std::optional<bool> IsRetargeting;
};

// Innermost level of the answer: the events listed under one optimization goal.
struct InstantPageOptimizationGoal {
  std::string optimization_goal;
  std::vector<std::string> optimization_events;
};
QZ_JSON(InstantPageOptimizationGoal, optimization_goal, optimization_events)

struct InstantPageObjectiveType {
  std::string objective_type;
  // Holds the goals listed for one objective type.
  std::vector<InstantPageOptimizationGoal> optimization_goals;
};
QZ_JSON(InstantPageObjectiveType, objective_type, optimization_goals)

struct InstantPageEventsBlock {
  // Optional in InstantPageEventItem, so a business type may come with no events block.
  std::vector<InstantPageObjectiveType> objective_types;
};
QZ_JSON(InstantPageEventsBlock, objective_types)

struct InstantPageEventItem {
  // Top level of the answer, with one entry per business type.
  std::string business_type;
  std::optional<InstantPageEventsBlock> instant_page_events;
};
QZ_JSON(InstantPageEventItem, business_type, instant_page_events)

struct InstantPageEventResponse {
  // Decoded through four nested levels, down to InstantPageOptimizationGoal::optimization_events.
  std::vector<InstantPageEventItem> list;
};
QZ_JSON(InstantPageEventResponse, list)

Status ValidateEventCreateBody(std::string_view body);
// Takes a raw body, unlike UpdateEvent and DeleteEvent, which marshal a struct.
Result<core::Answer<EventCreateResponse>> CreateEvent(const core::Client& c, std::string_view body);
Result<core::Answer<EventUpdateResponse>> UpdateEvent(const core::Client& c, const EventUpdateRequest& req);
Result<core::Answer<EventDeleteResponse>> DeleteEvent(const core::Client& c, const EventDeleteRequest& req);
// Validation happens in the builder, so its errors reach GetEventStats callers before any request
// is sent.
Result<core::Query> BuildEventStatsQuery(const EventStatsRequest& req);
Result<core::Answer<EventStatsResponse>> GetEventStats(const core::Client& c, const EventStatsRequest& req);
// Fails on an empty advertiser, objective type or optimization goal, checked in that order.
Result<core::Query> BuildInstantPageEventQuery(const InstantPageEventRequest& req);
Result<core::Answer<InstantPageEventResponse>> GetInstantPageEvent(const core::Client& c,
                                                                   const InstantPageEventRequest& req);

}  // namespace qz::api::pixel
