/*
 * Fetches marketing-mix request history between two dates with a GET to /mmm/api/history/; both
 * dates are checked only for being present, from_date first.
 */
#include "api/mmm/mmm.hpp"

namespace qz::api::mmm {

Result<core::Answer<HistoryResponse>> GetMMMHistory(const core::Client& c, std::string_view fromDate,
                                                    std::string_view endDate) {
  if (fromDate.empty()) return fail("from_date is required");
  if (endDate.empty()) return fail("end_date is required");
  core::QueryBuilder q;
  q.set("from_date", fromDate).set("end_date", endDate);
  return core::decodeAnswer<HistoryResponse>(c.Get("/mmm/api/history/", q.query()));
}

}  // namespace qz::api::mmm
