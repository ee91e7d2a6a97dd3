// The app block list of the Wendra placement (/wendra_block_list/get/ and /update/).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::wendra_block_list {

struct GetResponse {
  std::vector<std::string> app_list;  // iTunes ids and Android package names
  std::string app_package_id;
  std::string modify_time;
};
// Every field is read with plain QZ_JSON, unlike the request below, whose optional keys are marked
// omit-empty.
QZ_JSON(GetResponse, app_list, app_package_id, modify_time)

struct UpdateRequest {
  std::string advertiser_id;
  std::vector<std::string> add_app_list;
  std::vector<std::string> delete_app_list;
  // Left unset, this key is left out of the body.
  std::optional<bool> clear_old_app;
  std::string request_id;

  // Checks only that advertiser_id is non-empty. Update calls it before serializing.
  Status Validate() const;
};
// Only advertiser_id is always written. Empty lists and an empty request_id are dropped from the
// body.
QZ_JSON_FIELDS(UpdateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("add_app_list", add_app_list, json::kOmitEmpty),
               QZ_JSON_KEY("delete_app_list", delete_app_list, json::kOmitEmpty),
               QZ_JSON_KEY("clear_old_app", clear_old_app, json::kOmitEmpty),
               QZ_JSON_KEY("request_id", request_id, json::kOmitEmpty))

struct UpdateResponse {
  json::Int success_count = 0;  // apps added; deletions are not counted
};
QZ_JSON(UpdateResponse, success_count)

Result<core::Answer<GetResponse>> Get(const core::Client& c, std::string_view advertiserID);
// Returns the Validate error without posting when advertiser_id is empty.
Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req);

}  // namespace qz::api::wendra_block_list
