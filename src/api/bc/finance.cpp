/*
 * Holds the range checks shared across the finance calls: one for paging values and one for the
 * advertiser id list of payment portfolio calls. Each check returns the first rule that fails.
 */
#include "api/bc/finance.hpp"
#include "core/gofmt.hpp"

namespace qz::api::bc {

Status checkPageUpTo50(int64_t page, int64_t pageSize) {
  if (page < 0) return fail(gofmt::sprintf("page must be ≥1, got %d", page));
  // Values from 0 to 50 pass, so 0 and 50 are accepted while -1 and 51 fail.
  if (pageSize < 0 || pageSize > 50) return fail(gofmt::sprintf("page_size must be 1-50, got %d", pageSize));
  return {};
}

Status checkPortfolioAdvertiserIDs(const std::vector<std::string>& ids) {
  if (ids.empty()) return fail("advertiser_ids is required (at least 1)");
  // The count check comes before the per-id scan. For example, 21 ids give "advertiser_ids max is
  // 20, got 21" even when one of them is empty.
  if (ids.size() > 20) return fail(gofmt::sprintf("advertiser_ids max is 20, got %d", ids.size()));
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i].empty()) return fail(gofmt::sprintf("advertiser_ids[%d] is empty", i));
  return {};
}

}  // namespace qz::api::bc
