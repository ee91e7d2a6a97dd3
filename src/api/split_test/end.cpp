/*
 * Ends a split test: both ids are required, the request is posted as JSON, and the empty
 * EndResponse is decoded with the WhenPresent policy.
 */
#include "api/split_test/split_test.hpp"

namespace qz::api::split_test {

Status ValidateEnd(const EndRequest& req) {
  if (req.advertiser_id.empty()) return fail("advertiser_id is required");
  if (req.split_test_group_id.empty()) return fail("split_test_group_id is required");
  return {};
}

Result<core::Answer<EndResponse>> End(const core::Client& c, const EndRequest& req) {
  QZ_TRY(ValidateEnd(req));
  return core::decodeAnswer<EndResponse>(c.Post("/split_test/end/", json::tryMarshal(req)),
                                         core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::split_test
