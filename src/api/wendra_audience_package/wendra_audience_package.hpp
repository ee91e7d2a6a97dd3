// Audience packages of the Wendra placement (GET /wendra_audience_package/get/).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::wendra_audience_package {

struct AudiencePackage {
  std::string bind_type;  // INCLUDE / EXCLUDE
  std::string package_id;
  std::string package_name;
};
QZ_JSON(AudiencePackage, bind_type, package_id, package_name)

struct GetResponse {
  std::vector<AudiencePackage> packages;
};
QZ_JSON(GetResponse, packages)

Result<core::Answer<GetResponse>> Get(const core::Client& c, std::string_view advertiserID);

}  // namespace qz::api::wendra_audience_package
