/*
 * Fetches time zones with a GET to /tool/timezone/ whose only parameter is the advertiser, checked
 * by advertiserQuery.
 */
#include "api/tool/tool.hpp"

namespace qz::api::tool {

Result<core::Answer<TimezoneResponse>> GetTimezones(const core::Client& c, std::string_view advertiserID) {
  QZ_TRY_ASSIGN(auto query, advertiserQuery(advertiserID));
  return core::decodeAnswer<TimezoneResponse>(c.Get("/tool/timezone/", query));
}

}  // namespace qz::api::tool
