/*
 * Fetches the sharing log of one custom audience with a GET query of advertiser and audience ids
 * and decodes the listed share entries.
 */
#include "api/dmp/dmp.hpp"

namespace qz::api::dmp {

Result<core::Answer<CustomAudienceShareLogResponse>> GetCustomAudienceShareLog(const core::Client& c,
                                                                               std::string_view advertiserID,
                                                                               std::string_view customAudienceID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (customAudienceID.empty()) return fail("custom_audience_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).set("custom_audience_id", customAudienceID);
  // The query is taken straight from the builder because both ids were checked above.
  return core::decodeAnswer<CustomAudienceShareLogResponse>(c.Get("/dmp/custom_audience/share/log/", q.take()));
}

}  // namespace qz::api::dmp
