/*
 * Fetches a change log export by GET. It uses the same query builder, and so the same required
 * ids, as the task check call.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<core::Answer<DownloadChangelogTaskResponse>> DownloadChangelogTask(const core::Client& c,
                                                                          const DownloadChangelogTaskRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildChangelogTaskQuery(req));
  return core::decodeAnswer<DownloadChangelogTaskResponse>(c.Get("/changelog/task/download/", query));
}

}  // namespace qz::api::bc
