/*
 * Builds the account details query from a required non-empty list of advertiser IDs and an
 * unchecked field list, then GETs /advertiser/info/.
 */
#include "api/advertiser/advertiser.hpp"

namespace qz::api::advertiser {

Result<core::Query> BuildInfoQuery(const std::vector<std::string>& advertiserIDs,
                                   const std::vector<std::string>& fields) {
  // Only the ID list is required; an empty fields list passes.
  if (advertiserIDs.empty()) return fail("advertiser_ids is required");
  core::QueryBuilder q;
  q.list("advertiser_ids", advertiserIDs).list("fields", fields);
  return q.take();
}

Result<core::Answer<InfoGetResponse>> GetInfo(const core::Client& c, const std::vector<std::string>& advertiserIDs,
                                              const std::vector<std::string>& fields) {
  QZ_TRY_ASSIGN(auto query, BuildInfoQuery(advertiserIDs, fields));
  return core::decodeAnswer<InfoGetResponse>(c.Get("/advertiser/info/", query));
}

}  // namespace qz::api::advertiser
