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

struct ConversionRule {
  std::string parameter;
  std::string operator_;
  std::vector<std::string> values;
};
inline constexpr auto qz_json_fields(const ConversionRule*) {
  using json::field, json::kOmitEmpty;
  return std::make_tuple(field("parameter", &ConversionRule::parameter, kOmitEmpty),
                         field("operator", &ConversionRule::operator_, kOmitEmpty),
                         field("values", &ConversionRule::values, kOmitEmpty));
}
inline constexpr std::string_view qz_json_name(const ConversionRule*) { return "ConversionRule"; }

struct CreateRequest {
  std::string advertiser_id, name, description, event_source_type, event_source_id, optimization_event,
      custom_event_type;
  std::vector<ConversionRule> rules;
  Status Validate() const;
};
inline constexpr auto qz_json_fields(const CreateRequest*) {
  using json::field, json::kOmitEmpty;
  using R = CreateRequest;
  return std::make_tuple(field("advertiser_id", &R::advertiser_id), field("name", &R::name),
                         field("description", &R::description, kOmitEmpty),
                         field("event_source_type", &R::event_source_type),
                         field("event_source_id", &R::event_source_id),
                         field("optimization_event", &R::optimization_event, kOmitEmpty),
                         field("custom_event_type", &R::custom_event_type, kOmitEmpty), field("rules", &R::rules));
}
inline constexpr std::string_view qz_json_name(const CreateRequest*) { return "CreateRequest"; }

struct UpdateRequest {
  std::string advertiser_id, custom_conversion_id, name, description;
  Status Validate() const;
};
inline constexpr auto qz_json_fields(const UpdateRequest*) {
  using json::field, json::kOmitEmpty;
  using R = UpdateRequest;
  return std::make_tuple(field("advertiser_id", &R::advertiser_id),
                         field("custom_conversion_id", &R::custom_conversion_id),
                         field("name", &R::name, kOmitEmpty), field("description", &R::description, kOmitEmpty));
}
inline constexpr std::string_view qz_json_name(const UpdateRequest*) { return "UpdateRequest"; }

struct DeleteRequest {
  std::string advertiser_id, custom_conversion_id;
  Status Validate() const;
};
QZ_JSON(DeleteRequest, advertiser_id, custom_conversion_id)

struct GetRequest {
  std::string AdvertiserID, CustomConversionID, EventSourceType, EventSourceID;
};

struct ListRequest {
  std::string AdvertiserID, EventSourceType, EventSourceID, SearchKeyword, SortField, SortType;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct ActivityInfo {
  std::string activity_status;
  int64_t total_count = 0;
  std::string last_record_time;
};
QZ_JSON(ActivityInfo, activity_status, total_count, last_record_time)

struct CustomConversion {
  std::string custom_conversion_id, name, description, event_source_type, event_source_id, optimization_event,
      custom_event_type;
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
QZ_JSON(UpdateResponse)
struct DeleteResponse {};
QZ_JSON(DeleteResponse)

struct ListResponse {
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
