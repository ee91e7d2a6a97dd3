/*
 * Fetches the Wendra audience packages of one advertiser and rejects an empty advertiser_id before
 * any request is made.
 */
#include "api/wendra_audience_package/wendra_audience_package.hpp"

namespace qz::api::wendra_audience_package {

Result<core::Answer<GetResponse>> Get(const core::Client& c, std::string_view advertiserID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID);
  return core::decodeAnswer<GetResponse>(c.Get("/wendra_audience_package/get/", q.query()));
}

}  // namespace qz::api::wendra_audience_package
