/*
 * Promotes a split test's winner, checking the three ids in order and decoding the empty
 * PromoteResponse with WhenPresent.
 */
#include "api/split_test/split_test.hpp"

namespace qz::api::split_test {

Status ValidatePromote(const PromoteRequest& req) {
  if (req.advertiser_id.empty()) return fail("advertiser_id is required");
  if (req.split_test_group_id.empty()) return fail("split_test_group_id is required");
  // winning_object_id is checked last, so its error appears only once both other ids are present.
  if (req.winning_object_id.empty()) return fail("winning_object_id is required");
  return {};
}

Result<core::Answer<PromoteResponse>> Promote(const core::Client& c, const PromoteRequest& req) {
  QZ_TRY(ValidatePromote(req));
  return core::decodeAnswer<PromoteResponse>(c.Post("/split_test/promote/", json::tryMarshal(req)),
                                             core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::split_test
