// Custom conversions (/custom_conversion/...): conversions counted from one pixel's or SAN
// app's events that meet a set of rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::custom_conversion {

// One condition of a custom conversion. Every key is left out of the JSON when empty, so a rule
// with no values sends no values key.
struct ConversionRule {
  std::string parameter;
  // The trailing underscore is needed because operator is a C++ keyword; the JSON key is still
  // operator.
  std::string operator_;
  std::vector<std::string> values;
};
QZ_JSON_FIELDS(ConversionRule, QZ_JSON_KEY("parameter", parameter, json::kOmitEmpty),
               QZ_JSON_KEY("operator", operator_, json::kOmitEmpty), QZ_JSON_KEY("values", values, json::kOmitEmpty))

struct CreateRequest {
  // Serialized with explicit keys: advertiser_id, name, event_source_type, event_source_id and
  // rules are always written, while description, optimization_event and custom_event_type are
  // dropped when empty.
  std::string advertiser_id, name, description, event_source_type, event_source_id, optimization_event,
      custom_event_type;
  // Validate rejects an empty list but sets no upper limit on its size.
  std::vector<ConversionRule> rules;
  Status Validate() const;
};
QZ_JSON_FIELDS(CreateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("name", name),
               QZ_JSON_KEY("description", description, json::kOmitEmpty),
               QZ_JSON_KEY("event_source_type", event_source_type), QZ_JSON_KEY("event_source_id", event_source_id),
               QZ_JSON_KEY("optimization_event", optimization_event, json::kOmitEmpty),
               QZ_JSON_KEY("custom_event_type", custom_event_type, json::kOmitEmpty), QZ_JSON_KEY("rules", rules))

struct UpdateRequest {
  // Only the two IDs are required. Name and description are left out when empty, so an empty
  // string cannot be sent to clear either one.
  std::string advertiser_id, custom_conversion_id, name, description;
  Status Validate() const;
};
QZ_JSON_FIELDS(UpdateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("custom_conversion_id", custom_conversion_id), QZ_JSON_KEY("name", name, json::kOmitEmpty),
               QZ_JSON_KEY("description", description, json::kOmitEmpty))

struct DeleteRequest {
  std::string advertiser_id, custom_conversion_id;
  Status Validate() const;
};
QZ_JSON(DeleteRequest, advertiser_id, custom_conversion_id)

struct GetRequest {
  // Used only to build a query; BuildGetQuery requires all four fields.
  std::string AdvertiserID, CustomConversionID, EventSourceType, EventSourceID;
};

struct ListRequest {
  // BuildListQuery requires AdvertiserID, EventSourceType and EventSourceID. The search and sort
  // fields go to text() and the paging fields go to positive(), with no further checks.
  std::string AdvertiserID, EventSourceType, EventSourceID, SearchKeyword, SortField, SortType;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// total_count is the only numeric field; the status and the last record time stay strings.
struct ActivityInfo {
  std::string activity_status;
  int64_t total_count = 0;
  std::string last_record_time;
};
QZ_JSON(ActivityInfo, activity_status, total_count, last_record_time)

struct CustomConversion {
  std::string custom_conversion_id, name, description, event_source_type, event_source_id, optimization_event,
      custom_event_type;
  // Holds the status that CurrentActivityStatus falls back to when the top-level activity_status
  // is empty.
  std::optional<ActivityInfo> activity_info;
  std::string activity_status;
  std::vector<ConversionRule> rules;
  std::string create_time, update_time;
  // The top-level status, else the one of activity_info, else "".
  std::string CurrentActivityStatus() const;
};
QZ_JSON(CustomConversion, custom_conversion_id, name, description, event_source_type, event_source_id,
        optimization_event, custom_event_type, activity_info, activity_status, rules, create_time, update_time)

struct CreateResponse {
  std::string custom_conversion_id;
};
QZ_JSON(CreateResponse, custom_conversion_id)
struct UpdateResponse {};
// UpdateResponse has no fields, so there is nothing to decode into.
QZ_JSON(UpdateResponse)
struct DeleteResponse {};
QZ_JSON(DeleteResponse)

struct ListResponse {
  // Uses the shared core::PageInfo, unlike the diagnostic catalog, which has its own named page
  // info type.
  std::vector<CustomConversion> list;
  std::optional<core::PageInfo> page_info;
};
QZ_JSON(ListResponse, list, page_info)

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req);
Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req);
Result<core::Answer<DeleteResponse>> Delete(const core::Client& c, const DeleteRequest& req);
Result<core::Query> BuildGetQuery(const GetRequest& req);
Result<core::Answer<CustomConversion>> Get(const core::Client& c, const GetRequest& req);
Result<core::Query> BuildListQuery(const ListRequest& req);
Result<core::Answer<ListResponse>> List(const core::Client& c, const ListRequest& req);

}  // namespace qz::api::custom_conversion
