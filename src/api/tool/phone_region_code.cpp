/*
 * Fetches phone region codes with a GET to /tool/phone_region_code/ whose only parameter is the
 * advertiser, checked by advertiserQuery.
 */
#include "api/tool/tool.hpp"

namespace qz::api::tool {

Result<core::Answer<PhoneRegionCodeResponse>> GetPhoneRegionCode(const core::Client& c, std::string_view advertiserID) {
  QZ_TRY_ASSIGN(auto query, advertiserQuery(advertiserID));
  return core::decodeAnswer<PhoneRegionCodeResponse>(c.Get("/tool/phone_region_code/", query));
}

}  // namespace qz::api::tool
