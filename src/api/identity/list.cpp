/*
 * Builds the query for listing an advertiser's identities and sends it as a GET to /identity/get/.
 * It also defines checkBCPairing, which the info, native series and video list builders call as
 * well.
 */
#include "api/identity/identity.hpp"

namespace qz::api::identity {

// Succeeds for every identityType except kBCAuthQZ, where an empty bcID fails; an empty
// identityType passes too.
Status checkBCPairing(std::string_view identityType, std::string_view bcID) {
  if (identityType == kBCAuthQZ && bcID.empty())
    return fail("identity_authorized_bc_id is required when identity_type=BC_AUTH_QZ");
  return {};
}

Result<core::Query> BuildListQuery(const ListIdentitiesRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  QZ_TRY(checkBCPairing(req.IdentityType, req.IdentityAuthorizedBcID));
  // Refused only when a keyword is given and a type is set that differs from kCustomizedUser; an
  // absent Filtering, an empty keyword or an empty type all pass.
  if (req.Filtering && !req.Filtering->keyword.empty() && !req.IdentityType.empty() &&
      req.IdentityType != kCustomizedUser)
    return fail("filtering.keyword only effective when identity_type is empty or CUSTOMIZED_USER");
  core::QueryBuilder q;
  // Only advertiser_id is mandatory; identity_type and the business center id go through text, so
  // empty ones stay out of the query.
  q.set("advertiser_id", req.AdvertiserID)
      .text("identity_type", req.IdentityType)
      .text("identity_authorized_bc_id", req.IdentityAuthorizedBcID)
      .filtering("filtering", req.Filtering)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ListIdentitiesResponse>> ListIdentities(const core::Client& c, const ListIdentitiesRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListQuery(req));
  return core::decodeAnswer<ListIdentitiesResponse>(c.Get("/identity/get/", query));
}

}  // namespace qz::api::identity
