// Offline event sets (/offline/...) and offline event reporting, keyed by the event set.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::offline {

// JSON body of Create; Validate requires advertiser_id and name before anything is posted.
struct CreateRequest {
  std::string advertiser_id, name, description;
  std::optional<bool> auto_tracking;  // sent only when the flag was given
  Status Validate() const;
};
// advertiser_id and name are always written; description and auto_tracking are left out when empty
// or unset.
QZ_JSON_FIELDS(CreateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("name", name),
               QZ_JSON_KEY("description", description, json::kOmitEmpty),
               QZ_JSON_KEY("auto_tracking", auto_tracking, json::kOmitEmpty))

struct UpdateRequest {
  std::string advertiser_id, event_set_id, name;
  std::optional<bool> auto_tracking;
  Status Validate() const;
};
// Only advertiser_id and event_set_id are always written, so an update may change the name, the
// flag, both or neither.
QZ_JSON_FIELDS(UpdateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("event_set_id", event_set_id),
               QZ_JSON_KEY("name", name, json::kOmitEmpty),
               QZ_JSON_KEY("auto_tracking", auto_tracking, json::kOmitEmpty))

struct DeleteRequest {
  std::string advertiser_id, event_set_id;
  Status Validate() const;
};
QZ_JSON(DeleteRequest, advertiser_id, event_set_id)

struct CreateResponse {
  std::string event_set_id;
};
QZ_JSON(CreateResponse, event_set_id)

struct EventSet {
  std::string advertiser_id, event_set_id, name, description;
  // Optional so that an answer without the flag stays distinguishable from false; autoTrackingText
  // renders it.
  std::optional<bool> auto_tracking;
  std::string create_time, update_time;
};
QZ_JSON(EventSet, advertiser_id, event_set_id, name, description, auto_tracking, create_time, update_time)

struct UpdateResponse : EventSet {};
QZ_JSON_LIKE(UpdateResponse, EventSet)

struct DeleteResponse {};
// No members, so nothing in a delete answer's data is read.
QZ_JSON(DeleteResponse)

struct GetResponse {
  std::vector<EventSet> event_set_list;
};
QZ_JSON(GetResponse, event_set_list)

struct GetRequest {
  std::string AdvertiserID;
  std::vector<std::string> EventSetIDs;
  std::string Name;
};

// "n/a" when the set does not say, else "true" / "false".
std::string_view autoTrackingText(const std::optional<bool>& v);

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req);
Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req);
Result<core::Answer<DeleteResponse>> Delete(const core::Client& c, const DeleteRequest& req);
Result<core::Query> BuildGetQuery(const GetRequest& req);
Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req);

// ---- event reporting ----------------------------------------------------------------------

inline constexpr std::string_view trackRequiredFields[] = {"event", "event_set_id", "context", "properties",
                                                           "timestamp"};
// Checked by ValidateBatchBody before Batch posts the body.
inline constexpr std::string_view batchRequiredFields[] = {"event_set_id", "batch"};

// The answers of track and batch are not read: any data, or none, is a success.
struct TrackSummary {};
QZ_JSON(TrackSummary)
struct BatchSummary {};
QZ_JSON(BatchSummary)

Status ValidateTrackBody(std::string_view body);
Status ValidateBatchBody(std::string_view body);
Result<core::Answer<TrackSummary>> Track(const core::Client& c, std::string_view body);
Result<core::Answer<BatchSummary>> Batch(const core::Client& c, std::string_view body);

}  // namespace qz::api::offline
