// The business user (person or seat) behind the configured marketing access token.
#pragma once

#include <cstdint>
#include <string>

#include "core/api.hpp"

namespace qz::api::user {

struct InfoResponse {
  std::string display_name;
  std::string email;  // local part masked by the platform
  std::string core_user_id;
  int64_t create_time = 0;  // seconds since 1970 (UTC)
  std::string avatar_url;
};
QZ_JSON(InfoResponse, display_name, email, core_user_id, create_time, avatar_url)

Result<core::Answer<InfoResponse>> GetInfo(const core::Client& c);

}  // namespace qz::api::user
