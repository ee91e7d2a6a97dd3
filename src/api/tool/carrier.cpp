/*
 * Fetches carriers for one advertiser: advertiserQuery builds the query, and if it fails the call
 * returns before any request.
 */
#include "api/tool/tool.hpp"

namespace qz::api::tool {

Result<core::Answer<CarrierResponse>> GetCarrier(const core::Client& c, std::string_view advertiserID) {
  QZ_TRY_ASSIGN(auto query, advertiserQuery(advertiserID));
  return core::decodeAnswer<CarrierResponse>(c.Get("/tool/carrier/", query));
}

}  // namespace qz::api::tool
