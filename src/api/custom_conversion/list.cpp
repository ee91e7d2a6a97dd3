/*
 * Lists the custom conversions of one event source through GET /custom_conversion/list/. The
 * advertiser and event source are required, and the keyword, sort and paging values are optional.
 * Unlike the creative fatigue request, Page and PageSize get no sign check here before they reach
 * positive().
 */
#include "api/custom_conversion/custom_conversion.hpp"

namespace qz::api::custom_conversion {

Result<core::Query> BuildListQuery(const ListRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.EventSourceType.empty()) return fail("event_source_type is required (PIXEL or APP)");
  if (req.EventSourceID.empty()) return fail("event_source_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("event_source_type", req.EventSourceType)
      .set("event_source_id", req.EventSourceID)
      .text("search_keyword", req.SearchKeyword)
      .text("sort_field", req.SortField)
      .text("sort_type", req.SortType)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ListResponse>> List(const core::Client& c, const ListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListQuery(req));
  return core::decodeAnswer<ListResponse>(c.Get("/custom_conversion/list/", query));
}

}  // namespace qz::api::custom_conversion
