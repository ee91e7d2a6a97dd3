/*
 * Validates and posts a split-test schedule update; all four fields are required, and the empty
 * UpdateResponse is decoded with the WhenPresent policy.
 */
#include "api/split_test/split_test.hpp"

namespace qz::api::split_test {

Status ValidateUpdate(const UpdateRequest& req) {
  if (req.advertiser_id.empty()) return fail("advertiser_id is required");
  if (req.split_test_group_id.empty()) return fail("split_test_group_id is required");
  // Unlike create, update also needs split_test_group_id, and checks it before the times.
  if (req.start_time.empty()) return fail("start_time is required");
  if (req.end_time.empty()) return fail("end_time is required");
  return {};
}

Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req) {
  QZ_TRY(ValidateUpdate(req));
  return core::decodeAnswer<UpdateResponse>(c.Post("/split_test/update/", json::tryMarshal(req)),
                                            core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::split_test
