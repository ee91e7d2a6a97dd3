// Diagnostics of the event sources (apps, pixels) bound to a catalog.
#include "api/diagnostic/diagnostic.hpp"
#include "core/require.hpp"

namespace qz::api::diagnostic {

namespace eventsource {

// The issue and metric endpoints take the same query.
Result<core::Query> buildQuery(const EventsourceRequest& req) {
  // All three must be non-empty; if any is empty, requireAll's failure is returned and no query is
  // built.
  QZ_TRY(core::requireAll(
      {{"bc_id", req.BcID}, {"catalog_id", req.CatalogID}, {"event_source_type", req.EventSourceType}}));
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("catalog_id", req.CatalogID).set("event_source_type", req.EventSourceType);
  // AppID and PixelCode are both passed on as given; this code does not decide which one applies
  // to EventSourceType.
  q.text("app_id", req.AppID).text("pixel_code", req.PixelCode);
  q.text("event_type", req.EventType).text("time_range", req.TimeRange);
  return q.take();
}

}  // namespace eventsource

// Both wrappers delegate to eventsource::buildQuery because the issue and metric requests are
// aliases of one struct, so a change there changes both queries.
Result<core::Query> BuildEventsourceIssueQuery(const EventsourceIssueRequest& req) {
  return eventsource::buildQuery(req);
}

Result<core::Query> BuildEventsourceMetricQuery(const EventsourceMetricRequest& req) {
  return eventsource::buildQuery(req);
}

// A builder error is returned unchanged without calling the client; otherwise the decoded issue
// list is returned.
Result<core::Answer<EventsourceIssueResponse>> GetEventsourceIssue(const core::Client& c,
                                                                   const EventsourceIssueRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildEventsourceIssueQuery(req));
  return core::decodeAnswer<EventsourceIssueResponse>(c.Get("/diagnostic/catalog/eventsource/issue/", query));
}

// Same flow as the issue getter; only the path and the response type differ.
Result<core::Answer<EventsourceMetricResponse>> GetEventsourceMetric(const core::Client& c,
                                                                     const EventsourceMetricRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildEventsourceMetricQuery(req));
  return core::decodeAnswer<EventsourceMetricResponse>(c.Get("/diagnostic/catalog/eventsource/metric/", query));
}

}  // namespace qz::api::diagnostic
