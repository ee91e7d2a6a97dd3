/*
 * Builds the query of GET /pixel/event/stats/ from an advertiser, a date range and pixel IDs, and
 * decodes the per-pixel event counts.
 */
#include "api/pixel/pixel.hpp"

namespace qz::api::pixel {

Result<core::Query> BuildEventStatsQuery(const EventStatsRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // A missing start date or end date gives the same single error, so the message does not say
  // which one is missing.
  if (req.DateRange.start_date.empty() || req.DateRange.end_date.empty())
    return fail("date_range.start_date and date_range.end_date are required");
  if (req.PixelIDs.empty()) return fail("pixel_ids is required (at least 1)");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).record("date_range", req.DateRange).list("pixel_ids", req.PixelIDs);
  return q.take();
}

Result<core::Answer<EventStatsResponse>> GetEventStats(const core::Client& c, const EventStatsRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildEventStatsQuery(req));
  return core::decodeAnswer<EventStatsResponse>(c.Get("/pixel/event/stats/", query));
}

}  // namespace qz::api::pixel
