/*
 * Reads a split test's result by GET: both ids are checked before any request, sent as query
 * parameters, and the answer is decoded into ResultGetResponse.
 */
#include "api/split_test/split_test.hpp"

namespace qz::api::split_test {

Result<core::Answer<ResultGetResponse>> GetResult(const core::Client& c, std::string_view advertiserID,
                                                  std::string_view splitTestGroupID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (splitTestGroupID.empty()) return fail("split_test_group_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).set("split_test_group_id", splitTestGroupID);
  return core::decodeAnswer<ResultGetResponse>(c.Get("/split_test/result/get/", q.query()));
}

}  // namespace qz::api::split_test
