/*
 * Validates and posts a split-test creation, decoding the new split_test_group_id with the
 * WhenPresent data policy.
 */
#include "api/split_test/split_test.hpp"

namespace qz::api::split_test {

Status ValidateCreate(const CreateRequest& req) {
  if (req.advertiser_id.empty()) return fail("advertiser_id is required");
  // Only the advertiser id and both times are required; cells, objects, metric and budget go
  // unchecked.
  if (req.start_time.empty()) return fail("start_time is required");
  if (req.end_time.empty()) return fail("end_time is required");
  return {};
}

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req) {
  QZ_TRY(ValidateCreate(req));
  return core::decodeAnswer<CreateResponse>(c.Post("/split_test/create/", json::tryMarshal(req)),
                                            core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::split_test
