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
QZ_JSON(GetResponse, app_list, app_package_id, modify_time)

struct UpdateRequest {
  std::string advertiser_id;
  std::vector<std::string> add_app_list;
  std::vector<std::string> delete_app_list;
  std::optional<bool> clear_old_app;
  std::string request_id;

  Status Validate() const;
};
inline constexpr auto qz_json_fields(const UpdateRequest*) {
  using T = UpdateRequest;
  return std::make_tuple(json::field("advertiser_id", &T::advertiser_id),
                         json::field("add_app_list", &T::add_app_list, json::kOmitEmpty),
                         json::field("delete_app_list", &T::delete_app_list, json::kOmitEmpty),
                         json::field("clear_old_app", &T::clear_old_app, json::kOmitEmpty),
                         json::field("request_id", &T::request_id, json::kOmitEmpty));
}

struct UpdateResponse {
  json::Int success_count = 0;  // apps added; deletions are not counted
};
QZ_JSON(UpdateResponse, success_count)

Result<core::Answer<GetResponse>> Get(const core::Client& c, std::string_view advertiserID);
Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req);

}  // namespace qz::api::wendra_block_list
