/*
 * Builds and sends the reach and frequency contract lookup. advertiser_id and included_date are
 * required, and rf_campaign_type is optional.
 */
#include "api/rf/rf.hpp"

namespace qz::api::rf {

Result<core::Query> BuildContractQueryQuery(const ContractQueryRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.IncludedDate.empty()) return fail("included_date is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("included_date", req.IncludedDate).text("rf_campaign_type", req.RFCampaignType);
  return q.take();
}

Result<core::Answer<ContractQueryResponse>> QueryContract(const core::Client& c, const ContractQueryRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildContractQueryQuery(req));
  return core::decodeAnswer<ContractQueryResponse>(c.Get("/rf/contract/query/", query));
}

}  // namespace qz::api::rf
