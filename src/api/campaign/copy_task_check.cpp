/*
 * Reads the progress of a campaign copy task. It sends a GET carrying advertiser_id and the
 * task_id returned by CopyTaskCreate, and decodes the answer into CopyTaskCheckResponse.
 */
#include "api/campaign/campaign.hpp"

namespace qz::api::campaign {

Result<core::Answer<CopyTaskCheckResponse>> CopyTaskCheck(const core::Client& c, std::string_view advertiserID,
                                                          std::string_view taskID) {
  // The checks return before any request is built, so an empty advertiser id is reported even when
  // taskID is empty too.
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (taskID.empty()) return fail("task_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).set("task_id", taskID);
  return core::decodeAnswer<CopyTaskCheckResponse>(c.Get("/campaign/copy/task/check/", q.query()));
}

}  // namespace qz::api::campaign
