/*
 * Lists Showcase identities; an empty AdvertiserID fails locally, and otherwise advertiser_id is
 * the only query parameter sent.
 */
#include "api/showcase/showcase.hpp"

namespace qz::api::showcase {

Result<core::Answer<IdentityGetResponse>> GetIdentity(const core::Client& c, const IdentityGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID);
  return core::decodeAnswer<IdentityGetResponse>(c.Get("/showcase/identity/get/", q.take()));
}

}  // namespace qz::api::showcase
