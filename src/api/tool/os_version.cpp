/*
 * Fetches OS versions for one OS type with a GET to /tool/os_version/, after checking the
 * advertiser and that the type is exactly ANDROID or IOS.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Query> BuildOSVersionQuery(std::string_view advertiserID, std::string_view osType) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  // Emptiness is tested first, so a missing type is reported as required rather than as an invalid
  // value.
  if (osType.empty()) return fail("os_type is required (ANDROID or IOS)");
  if (!oneOf(osVersionTypes, osType)) return fail(gofmt::sprintf("os_type %q invalid; want ANDROID or IOS", osType));
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).set("os_type", osType);
  return q.take();
}

Result<core::Answer<OSVersionResponse>> GetOSVersion(const core::Client& c, std::string_view advertiserID,
                                                     std::string_view osType) {
  QZ_TRY_ASSIGN(auto query, BuildOSVersionQuery(advertiserID, osType));
  return core::decodeAnswer<OSVersionResponse>(c.Get("/tool/os_version/", query));
}

}  // namespace qz::api::tool
