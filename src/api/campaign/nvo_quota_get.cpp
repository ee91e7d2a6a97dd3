/*
 * Reads the creative quota for one advertiser with a GET that carries only advertiser_id.
 */
#include "api/campaign/nvo.hpp"

namespace qz::api::campaign {

Result<core::Answer<NvoQuotaGetResponse>> GetNvoQuota(const core::Client& c, std::string_view advertiserID) {
  // Returns before building the query, so no request goes out without an advertiser id.
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID);
  return core::decodeAnswer<NvoQuotaGetResponse>(c.Get("/campaign/nvo/quota/get/", q.query()));
}

}  // namespace qz::api::campaign
