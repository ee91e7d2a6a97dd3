/*
 * Validates a creative fatigue request, turns it into the query for GET /creative_fatigue/get/ and
 * decodes the answer into GetResponse. Get runs BuildGetQuery first, so a missing ID or date range
 * fails before any call on the client.
 */
#include "api/creative_fatigue/creative_fatigue.hpp"

namespace qz::api::creative_fatigue {

Result<core::Query> BuildGetQuery(const GetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.AdID.empty()) return fail("ad_id is required");
  // This check must come before the two date checks and the *req.Filter below, since both read
  // through the optional.
  if (!req.Filter) return fail("filtering is required (start_date / end_date)");
  if (req.Filter->start_date.empty()) return fail("filtering.start_date is required (YYYY-MM-DD)");
  if (req.Filter->end_date.empty()) return fail("filtering.end_date is required (YYYY-MM-DD)");
  if (req.Page < 0) return fail("page must be >=1, got " + std::to_string(req.Page));
  if (req.PageSize < 0) return fail("page_size must be 1-500, got " + std::to_string(req.PageSize));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("ad_id", req.AdID)
      .record("filtering", *req.Filter)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildGetQuery(req));
  return core::decodeAnswer<GetResponse>(c.Get("/creative_fatigue/get/", query));
}

}  // namespace qz::api::creative_fatigue
