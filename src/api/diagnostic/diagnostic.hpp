// Diagnostics of a product catalog (/diagnostic/catalog/...): its product issues, the async
// CSV task that prepares them for download, and the event sources bound to it. Every endpoint
// is keyed by bc_id and catalog_id; no advertiser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::diagnostic {

// ---- event sources ------------------------------------------------------------------------

struct EventsourceRequest {
  // One request shape serves both event source endpoints. AppID and PixelCode are optional and are
  // not checked against EventSourceType.
  std::string BcID, CatalogID, EventSourceType, AppID, PixelCode, EventType, TimeRange;
};
using EventsourceIssueRequest = EventsourceRequest;
using EventsourceMetricRequest = EventsourceRequest;

// Each issue is three strings: the finding, its level and the suggested solution.
struct EventsourceIssue {
  std::string diagnostic_result, level, diagnostic_solution;
};
QZ_JSON(EventsourceIssue, diagnostic_result, level, diagnostic_solution)

struct EventsourceIssueResponse {
  std::vector<EventsourceIssue> list;
};
QZ_JSON(EventsourceIssueResponse, list)

struct EventsourceMetricDetail {
  // count and percentage are kept as strings, so any arithmetic on them needs a parse first.
  std::string date, count, percentage;
};
QZ_JSON(EventsourceMetricDetail, date, count, percentage)

struct EventsourceMetric {
  // Groups the daily details under one availability type.
  std::string available_type;
  std::vector<EventsourceMetricDetail> event_details;
};
QZ_JSON(EventsourceMetric, available_type, event_details)

struct EventsourceMetricResponse {
  std::vector<EventsourceMetric> list;
};
QZ_JSON(EventsourceMetricResponse, list)

// bc_id, catalog_id and event_source_type are required; the rest only when not empty.
Result<core::Query> BuildEventsourceIssueQuery(const EventsourceIssueRequest& req);
Result<core::Query> BuildEventsourceMetricQuery(const EventsourceMetricRequest& req);
// Both getters run the same shared builder, then send a GET to their own eventsource path.
Result<core::Answer<EventsourceIssueResponse>> GetEventsourceIssue(const core::Client& c,
                                                                   const EventsourceIssueRequest& req);
Result<core::Answer<EventsourceMetricResponse>> GetEventsourceMetric(const core::Client& c,
                                                                     const EventsourceMetricRequest& req);

// ---- product issues -----------------------------------------------------------------------

struct CatalogGetFilter {
  // Serialized with empty fields left out, so an empty filter sends neither key.
  std::string issue_level, issue_category;
};
QZ_JSON_OMITEMPTY(CatalogGetFilter, issue_level, issue_category)

struct CatalogGetRequest {
  // Used only to build a query. BuildCatalogGetQuery requires CatalogID and BcID; FeedID,
  // Filtering, Lang and the paging fields are optional.
  std::string CatalogID, BcID, FeedID;
  std::optional<CatalogGetFilter> Filtering;
  std::string Lang;
  int64_t Page = 0, PageSize = 0;
};

struct CatalogIssue {
  std::string issue_id, issue_title, reason_and_suggestion, issue_level, issue_category, issue_product_field;
  // The count is an integer and the percentage is a double; the scale of the percentage is not
  // fixed here.
  int64_t affected_product_count = 0;
  double affected_product_percentage = 0;
  // Kept as json::Raw, so this struct does not fix the shape of a product.
  std::vector<json::Raw> example_affected_products;
};
QZ_JSON(CatalogIssue, issue_id, issue_title, reason_and_suggestion, issue_level, issue_category, issue_product_field,
        affected_product_count, affected_product_percentage, example_affected_products)

using CatalogGetPageInfo = core::NamedPageInfo<"CatalogGetPageInfo">;

struct CatalogGetResponse {
  std::string diagnostic_date;
  std::vector<CatalogIssue> issues;
  // Uses CatalogGetPageInfo, a page info type of its own named by a string literal template
  // argument, so it is a different type from the core::PageInfo used elsewhere.
  std::optional<CatalogGetPageInfo> page_info;
};
QZ_JSON(CatalogGetResponse, diagnostic_date, issues, page_info)

// catalog_id, then bc_id, are required.
Result<core::Query> BuildCatalogGetQuery(const CatalogGetRequest& req);
Result<core::Answer<CatalogGetResponse>> GetCatalog(const core::Client& c, const CatalogGetRequest& req);

// ---- product diagnostic download tasks ------------------------------------------------------

struct ProductTaskCreateRequest {
  // Body of the task create POST: catalog_id and bc_id are always written, and the other three
  // only when non-empty.
  std::string catalog_id, bc_id, feed_id, lang, issue_id;
};
QZ_JSON_FIELDS(ProductTaskCreateRequest, QZ_JSON_KEY("catalog_id", catalog_id), QZ_JSON_KEY("bc_id", bc_id),
               QZ_JSON_KEY("feed_id", feed_id, json::kOmitEmpty), QZ_JSON_KEY("lang", lang, json::kOmitEmpty),
               QZ_JSON_KEY("issue_id", issue_id, json::kOmitEmpty))

struct ProductTaskCreateResponse {
  // Pass this as TaskID in a ProductTaskGetRequest to read the task back.
  std::string task_id;
};
QZ_JSON(ProductTaskCreateResponse, task_id)

struct ProductTaskGetRequest {
  // BuildProductTaskGetQuery requires all three fields.
  std::string CatalogID, BcID, TaskID;
};

struct ProductTaskGetResponse {
  // Read after CreateProductTask; the status and the file URL are both plain strings.
  std::string status, diagnostic_file_url;
};
QZ_JSON(ProductTaskGetResponse, status, diagnostic_file_url)

Result<core::Answer<ProductTaskCreateResponse>> CreateProductTask(const core::Client& c,
                                                                  const ProductTaskCreateRequest& req);
Result<core::Query> BuildProductTaskGetQuery(const ProductTaskGetRequest& req);
Result<core::Answer<ProductTaskGetResponse>> GetProductTask(const core::Client& c, const ProductTaskGetRequest& req);

}  // namespace qz::api::diagnostic
