// Split tests (/split_test/...): create, end, promote, update and result reads.
#pragma once

#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::split_test {

// A creation cell. QZ_JSON_OMITEMPTY drops an empty object_ids list, unlike ResultCell's plain
// QZ_JSON of the same shape.
struct CreateCell {
  std::vector<std::string> object_ids;
};
QZ_JSON_OMITEMPTY(CreateCell, object_ids)

struct CreateRequest {
  std::string advertiser_id;
  std::string split_test_level;
  // object_ids and cells are both optional and left out when empty; ValidateCreate checks neither.
  std::vector<std::string> object_ids;
  std::vector<CreateCell> cells;
  std::string test_variable;
  std::string key_metric;
  // Zero by default and marked kOmitEmpty like the optional strings.
  double budget = 0;
  std::string start_time;
  std::string end_time;
};
// Only advertiser_id, start_time and end_time lack kOmitEmpty, matching the three fields
// ValidateCreate requires.
QZ_JSON_FIELDS(CreateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("split_test_level", split_test_level, json::kOmitEmpty),
               QZ_JSON_KEY("object_ids", object_ids, json::kOmitEmpty), QZ_JSON_KEY("cells", cells, json::kOmitEmpty),
               QZ_JSON_KEY("test_variable", test_variable, json::kOmitEmpty),
               QZ_JSON_KEY("key_metric", key_metric, json::kOmitEmpty),
               QZ_JSON_KEY("budget", budget, json::kOmitEmpty), QZ_JSON_KEY("start_time", start_time),
               QZ_JSON_KEY("end_time", end_time))

struct EndRequest {
  std::string advertiser_id;
  // Returned by Create in CreateResponse, and needed by End, Promote, Update and GetResult.
  std::string split_test_group_id;
};
QZ_JSON(EndRequest, advertiser_id, split_test_group_id)

struct PromoteRequest {
  std::string advertiser_id;
  std::string split_test_group_id;
  // ValidatePromote requires it on top of the two ids End needs.
  std::string winning_object_id;
};
QZ_JSON(PromoteRequest, advertiser_id, split_test_group_id, winning_object_id)

struct UpdateRequest {
  // ValidateUpdate requires all four fields, and plain QZ_JSON always writes them.
  std::string advertiser_id;
  std::string split_test_group_id;
  std::string start_time;
  std::string end_time;
};
QZ_JSON(UpdateRequest, advertiser_id, split_test_group_id, start_time, end_time)

struct CreateResponse {
  std::string split_test_group_id;
};
QZ_JSON(CreateResponse, split_test_group_id)

struct EndResponse {};
// These three answers carry no fields; like CreateResponse, they are decoded with
// DataPolicy::WhenPresent.
QZ_JSON(EndResponse)
struct PromoteResponse {};
QZ_JSON(PromoteResponse)
struct UpdateResponse {};
QZ_JSON(UpdateResponse)

struct ObjectInfo {
  std::string adgroup_id, adgroup_name, optimization_goal;
};
QZ_JSON(ObjectInfo, adgroup_id, adgroup_name, optimization_goal)

struct ResultCell {
  std::vector<std::string> object_ids;
};
QZ_JSON(ResultCell, object_ids)

struct PValueInfo {
  std::string metric;
  // Zero until decoded, and paired with the metric it applies to.
  double p_value = 0;
};
QZ_JSON(PValueInfo, metric, p_value)

struct ResultGetResponse {
  // Holds the test's status and settings, the tested ad groups and per-metric p-values.
  std::string split_test_status;
  std::string split_test_level;
  // Each ObjectInfo describes an ad group by id, name and optimization goal.
  std::vector<ObjectInfo> object_info;
  std::vector<ResultCell> cells;
  std::string test_variable;
  std::string key_metric;
  std::string start_time;
  std::string end_time;
  std::vector<PValueInfo> p_value_info;
};
QZ_JSON(ResultGetResponse, split_test_status, split_test_level, object_info, cells, test_variable, key_metric,
        start_time, end_time, p_value_info)

Status ValidateCreate(const CreateRequest& req);
// Free functions, each called by the matching request before posting, and also callable alone to
// check a request locally.
Status ValidateEnd(const EndRequest& req);
Status ValidatePromote(const PromoteRequest& req);
Status ValidateUpdate(const UpdateRequest& req);

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req);
Result<core::Answer<EndResponse>> End(const core::Client& c, const EndRequest& req);
Result<core::Answer<PromoteResponse>> Promote(const core::Client& c, const PromoteRequest& req);
Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req);
// Takes the two ids directly rather than a request struct, and checks them itself.
Result<core::Answer<ResultGetResponse>> GetResult(const core::Client& c, std::string_view advertiserID,
                                                  std::string_view splitTestGroupID);

}  // namespace qz::api::split_test
