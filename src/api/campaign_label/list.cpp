/*
 * Checks the filters of a campaign label listing and builds them into the query for GET
 * /campaign_label/get/. BuildListQuery runs its checks in a fixed order (advertiser id present, at
 * most 50 ids and 10 names, each type in labelTypes, then page and page size) and returns the
 * first failure it meets. List builds its query through BuildListQuery, then decodes the answer as
 * ListResponse.
 */
#include <algorithm>

#include "api/campaign_label/campaign_label.hpp"
#include "core/gofmt.hpp"

namespace qz::api::campaign_label {

// The two values a campaign_label_types entry may take, checked with core::oneOf.
constinit const std::string_view labelTypes[2] = {"GENERAL", "MARKETING_EVENT"};

Result<core::Query> BuildListQuery(std::string_view advertiserID, const std::vector<std::string>& labelIDs,
                                   const std::vector<std::string>& labelNames, const std::vector<std::string>& types,
                                   int64_t page, int64_t pageSize) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (labelIDs.size() > 50) return fail(gofmt::sprintf("campaign_label_ids max is 50, got %d", labelIDs.size()));
  if (labelNames.size() > 10)
    return fail(gofmt::sprintf("campaign_label_names max is 10, got %d", labelNames.size()));
  // The first rejected entry ends the call, so only its index is reported: types {"GENERAL", "X"}
  // fails at index 1.
  for (size_t i = 0; i < types.size(); ++i) {
    if (!core::oneOf(labelTypes, types[i]))
      return fail(gofmt::sprintf("campaign_label_types[%d] %q invalid; want GENERAL or MARKETING_EVENT", i, types[i]));
  }
  if (page < 0) return fail(gofmt::sprintf("page must be ≥1, got %d", page));
  if (pageSize < 0 || pageSize > 1000) return fail(gofmt::sprintf("page_size must be 1-1000, got %d", pageSize));
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID)
      .list("campaign_label_ids", labelIDs)
      .list("campaign_label_names", labelNames)
      .list("campaign_label_types", types)
      .positive("page", page)
      .positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<ListResponse>> List(const core::Client& c, std::string_view advertiserID,
                                        const std::vector<std::string>& labelIDs,
                                        const std::vector<std::string>& labelNames,
                                        const std::vector<std::string>& types, int64_t page, int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildListQuery(advertiserID, labelIDs, labelNames, types, page, pageSize));
  return core::decodeAnswer<ListResponse>(c.Get("/campaign_label/get/", query));
}

}  // namespace qz::api::campaign_label
