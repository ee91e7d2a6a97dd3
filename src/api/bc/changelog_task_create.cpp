/*
 * Posts a change log export task as JSON once advertiser_id is set. The decoded task_id is what
 * the check and download calls take as TaskID.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Status CreateChangelogTaskRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  return {};
}

Result<core::Answer<CreateChangelogTaskResponse>> CreateChangelogTask(const core::Client& c,
                                                                      const CreateChangelogTaskRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreateChangelogTaskResponse>(c.Post("/changelog/task/create/", json::marshal(req)));
}

}  // namespace qz::api::bc
