/*
 * Fetches device models for one advertiser: advertiserQuery builds the query, and if it fails the
 * call returns before any request.
 */
#include "api/tool/tool.hpp"

namespace qz::api::tool {

Result<core::Answer<DeviceModelResponse>> GetDeviceModel(const core::Client& c, std::string_view advertiserID) {
  QZ_TRY_ASSIGN(auto query, advertiserQuery(advertiserID));
  return core::decodeAnswer<DeviceModelResponse>(c.Get("/tool/device_model/", query));
}

}  // namespace qz::api::tool
