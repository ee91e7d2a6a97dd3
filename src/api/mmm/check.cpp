/*
 * Sends a marketing-mix request id as a GET to /mmm/api/check/, refusing an empty id before
 * sending.
 */
#include "api/mmm/mmm.hpp"

namespace qz::api::mmm {

Result<core::Answer<CheckResponse>> CheckMMMRequest(const core::Client& c, std::string_view mmmRequestID) {
  if (mmmRequestID.empty()) return fail("mmm_request_id is required");
  core::QueryBuilder q;
  q.set("mmm_request_id", mmmRequestID);
  return core::decodeAnswer<CheckResponse>(c.Get("/mmm/api/check/", q.query()));
}

}  // namespace qz::api::mmm
