// Asset binding quota (/asset/bind/quota/): how many ads an asset is bound to and may still serve.
#pragma once

#include <cstdint>
#include <string>

#include "core/api.hpp"

namespace qz::api::asset {

struct BindQuotaRequest {
  std::string AdvertiserID;
  std::string AssetID;
  std::string AssetType;
};

struct BindQuotaResponse {
  int64_t total_quota = 0;
  int64_t used_quota = 0;
  int64_t available_quota = 0;
};
QZ_JSON(BindQuotaResponse, total_quota, used_quota, available_quota)

Result<core::Query> BuildBindQuotaQuery(const BindQuotaRequest& req);
Result<core::Answer<BindQuotaResponse>> GetBindQuota(const core::Client& c, const BindQuotaRequest& req);

}  // namespace qz::api::asset
