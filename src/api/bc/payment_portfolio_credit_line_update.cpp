/*
 * Updates how a credit line is split across payment portfolios, posting 1 to 10 allocation entries
 * as JSON after each entry is checked.
 */
#include "api/bc/finance.hpp"
#include "core/gofmt.hpp"

namespace qz::api::bc {

Status UpdateCreditLineRequest::Validate() const {
  if (allocation_details.empty()) return fail("allocation_details is required (at least 1)");
  if (allocation_details.size() > 10)
    return fail(gofmt::sprintf("allocation_details max is 10, got %d", allocation_details.size()));
  // The loop returns at the first invalid entry, so each call reports only one problem.
  for (size_t i = 0; i < allocation_details.size(); ++i) {
    const auto& d = allocation_details[i];
    if (d.payment_portfolio_id.empty())
      return fail(gofmt::sprintf("allocation_details[%d].payment_portfolio_id is empty", i));
    // Percentages are fractions: 0.5 passes, while 50 fails with a message naming its index, such
    // as allocation_details[2].
    if (d.allocation_percentage < 0 || d.allocation_percentage > 1)
      return fail(gofmt::sprintf("allocation_details[%d].allocation_percentage must be 0-1 (got %v); 0.5 means 50%%, NOT 50",
                                 i, d.allocation_percentage));
  }
  return {};
}

Result<core::Data> UpdateCreditLine(const core::Client& c, const UpdateCreditLineRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/payment_portfolio/credit_line/update/", json::tryMarshal(req));
}

}  // namespace qz::api::bc
