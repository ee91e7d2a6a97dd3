/*
 * Lists the sessions of one campaign. ListOrdalaSessions tests both ids, then builds the query and
 * sends the GET.
 */
#include "api/campaign/ordala.hpp"

namespace qz::api::campaign {

// Accepts empty ids without complaint. Callers that skip ListOrdalaSessions must check the ids
// themselves.
Result<core::Query> BuildOrdalaSessionListQuery(std::string_view advertiserID, std::string_view campaignID) {
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).set("campaign_id", campaignID);
  return q.take();
}

Result<core::Answer<OrdalaSessionListResponse>> ListOrdalaSessions(const core::Client& c, std::string_view advertiserID,
                                                                   std::string_view campaignID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  // These checks sit in the caller, not in the builder, so they run before
  // BuildOrdalaSessionListQuery.
  if (campaignID.empty()) return fail("campaign_id is required");
  QZ_TRY_ASSIGN(auto query, BuildOrdalaSessionListQuery(advertiserID, campaignID));
  return core::decodeAnswer<OrdalaSessionListResponse>(c.Get("/campaign/ordala/session/list/", query));
}

}  // namespace qz::api::campaign
