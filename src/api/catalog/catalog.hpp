// Product catalogs of a Business Center: catalogs, feeds, insights, products, product sets,
// catalog videos and video packages (/catalog/...). Every endpoint is keyed by bc_id and,
// below the Business Center level, catalog_id.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"
#include "core/upload.hpp"

namespace qz::api::catalog {

using PageInfo = core::PageInfo;
using ProductGetPageInfo = core::NamedPageInfo<"ProductGetPageInfo">;

// ---- catalogs ---------------------------------------------------------------------------

struct CapitalizeCatalogRequest {
  // All three are required by Validate and, since the struct is marshalled whole, they are also
  // the exact keys of the capitalize body.
  std::string bc_id, advertiser_id, catalog_id;
  Status Validate() const;
};
QZ_JSON(CapitalizeCatalogRequest, bc_id, advertiser_id, catalog_id)

struct DeleteCatalogRequest {
  // Both ids are required by Validate; DeleteCatalog marshals the struct whole as the
  // /catalog/delete/ body.
  std::string bc_id, catalog_id;
  Status Validate() const;
};
QZ_JSON(DeleteCatalogRequest, bc_id, catalog_id)

struct UpdateCatalogRequest {
  // Every field, name included, is required by Validate before UpdateCatalog posts the struct.
  std::string bc_id, catalog_id, name;
  Status Validate() const;
};
QZ_JSON(UpdateCatalogRequest, bc_id, catalog_id, name)

inline constexpr std::string_view catalogCreateRequiredFields[] = {"bc_id", "name", "catalog_type", "catalog_conf"};
// Checked inside the create body's catalog_conf object once the top-level keys pass; a missing one
// is reported with a catalog_conf. prefix, e.g. catalog_conf.currency.
inline constexpr std::string_view catalogConfRequiredFields[] = {"region_code", "currency"};

struct BcInfo {
  // The Business Center a listed catalog belongs to, nested under bc_info in each Catalog.
  std::string bc_id, bc_name, picture_url;
};
QZ_JSON(BcInfo, bc_id, bc_name, picture_url)

struct AdditionalRegionConf {
  // One extra region code and its currency, an entry of additional_config_list.
  std::string region_code, currency;
};
QZ_JSON(AdditionalRegionConf, region_code, currency)

struct CatalogConf {
  std::string country, currency, channel;
  std::vector<AdditionalRegionConf> additional_config_list;
};
QZ_JSON(CatalogConf, country, currency, channel, additional_config_list)

struct Catalog {
  // The times and ad_creation_eligible are held as text; nothing here parses them into times or
  // flags.
  std::string catalog_id, catalog_name, catalog_type, ad_creation_eligible, create_time, update_time;
  // Both nested parts are optional, so code reading a Catalog must check them before use.
  std::optional<BcInfo> bc_info;
  std::optional<CatalogConf> catalog_conf;
};
QZ_JSON(Catalog, catalog_id, catalog_name, catalog_type, ad_creation_eligible, create_time, update_time, bc_info,
        catalog_conf)

struct GetCatalogResponse {
  std::vector<Catalog> list;
  // page_info is optional, so paging code must check it before reading page counts.
  std::optional<PageInfo> page_info;
};
QZ_JSON(GetCatalogResponse, list, page_info)

struct CatalogCreateSummary {
  // The create answer is read for the new catalog's id alone.
  std::string catalog_id;
};
QZ_JSON(CatalogCreateSummary, catalog_id)
struct DeleteCatalogResponse {
  std::string catalog_id;
};
QZ_JSON(DeleteCatalogResponse, catalog_id)
struct UpdateCatalogResponse {
  std::string catalog_id;
};
QZ_JSON(UpdateCatalogResponse, catalog_id)

struct GetAvailableCountryResponse {
  // Region codes as plain text, the only list GetAvailableCountry returns for a bc_id.
  std::vector<std::string> region_codes;
};
QZ_JSON(GetAvailableCountryResponse, region_codes)

struct LocationCurrency {
  std::string location;
  // Each location pairs with a list of currency codes, so one location can carry several
  // currencies.
  std::vector<std::string> currency;
};
QZ_JSON(LocationCurrency, location, currency)
struct GetLocationCurrencyResponse {
  std::vector<LocationCurrency> list;
};
QZ_JSON(GetLocationCurrencyResponse, list)

struct EventSourceBindEntry {
  std::string event_source_name, app_id, pixel_code;
};
QZ_JSON(EventSourceBindEntry, event_source_name, app_id, pixel_code)
struct EventSourceBindGetResponse {
  std::string catalog_id;
  std::vector<EventSourceBindEntry> event_sources;
};
QZ_JSON(EventSourceBindGetResponse, catalog_id, event_sources)

struct LexiconItem {
  // metadata and default_value are held as plain text with no further structure.
  std::string lexicon_id, catalog_id, name, type, metadata, default_value, update_time;
};
QZ_JSON(LexiconItem, lexicon_id, catalog_id, name, type, metadata, default_value, update_time)
struct GetLexiconResponse {
  std::vector<LexiconItem> list;
};
QZ_JSON(GetLexiconResponse, list)

struct OverviewResponse {
  // Product counts by review state, with a second set for organic items; each starts at 0.
  int64_t approved = 0, rejected = 0, processing = 0, organic_approved = 0, organic_rejected = 0,
          organic_processing = 0;
};
QZ_JSON(OverviewResponse, approved, rejected, processing, organic_approved, organic_rejected, organic_processing)

// The create body's required keys, then those of its catalog_conf object (named
// "catalog_conf.<key>"); a catalog_conf that is not an object is left to the platform.
Status ValidateCatalogCreateBody(std::string_view body);

Result<core::Answer<GetAvailableCountryResponse>> GetAvailableCountry(const core::Client& c, std::string_view bcID);
// The answer has no record: the raw data only.
Result<core::Data> CapitalizeCatalog(const core::Client& c, const CapitalizeCatalogRequest& req);
Result<core::Answer<CatalogCreateSummary>> CreateCatalog(const core::Client& c, std::string_view body);
Result<core::Answer<DeleteCatalogResponse>> DeleteCatalog(const core::Client& c, const DeleteCatalogRequest& req);
Result<core::Answer<EventSourceBindGetResponse>> GetEventSourceBind(const core::Client& c, std::string_view bcID,
                                                                    std::string_view catalogID);
Result<core::Query> BuildGetCatalogQuery(std::string_view bcID, std::string_view catalogID, int64_t page,
                                         int64_t pageSize);
Result<core::Answer<GetCatalogResponse>> GetCatalog(const core::Client& c, std::string_view bcID,
                                                    std::string_view catalogID, int64_t page, int64_t pageSize);
Result<core::Answer<GetLexiconResponse>> GetLexicon(const core::Client& c, std::string_view bcID,
                                                    std::string_view catalogID);
Result<core::Answer<GetLocationCurrencyResponse>> GetLocationCurrency(const core::Client& c);
Result<core::Answer<OverviewResponse>> GetOverview(const core::Client& c, std::string_view bcID,
                                                   std::string_view catalogID);
Result<core::Answer<UpdateCatalogResponse>> UpdateCatalog(const core::Client& c, const UpdateCatalogRequest& req);

// ---- feeds and insights -----------------------------------------------------------------

struct FeedDeleteRequest {
  // The feed to delete, named by its Business Center, catalog and feed ids; DeleteFeed takes it.
  std::string bc_id, catalog_id, feed_id;
  Status Validate() const;
};
QZ_JSON(FeedDeleteRequest, bc_id, catalog_id, feed_id)

struct InsightCategoryFilter {
  // The optional filter GetInsightCategories takes: category ids only.
  std::vector<std::string> category_ids;
};
QZ_JSON_OMITEMPTY(InsightCategoryFilter, category_ids)
struct InsightProductFilter {
  // The product insight filter of GetInsightProducts: category ids, brands and availabilities,
  // each a list of text.
  std::vector<std::string> category_ids, brands, availabilities;
};
QZ_JSON_OMITEMPTY(InsightProductFilter, category_ids, brands, availabilities)

// feed_id as the answer wrote it (a number or a text).
struct FeedDeleteResponse {
  json::Raw feed_id;
};
QZ_JSON(FeedDeleteResponse, feed_id)

struct FeedScheduleParam {
  std::string uri, update_mode, timezone, interval_type;
  // Optional rather than defaulted to 0, so an unset hour stays distinguishable from hour 0.
  std::optional<int64_t> interval_count, day_of_month, hour, minute;
};
QZ_JSON(FeedScheduleParam, uri, update_mode, timezone, interval_type, interval_count, day_of_month, hour, minute)

struct FeedEntry {
  std::string feed_id, feed_name, status;
  // The parameters of the feed's last update; optional, so it must be checked before use.
  std::optional<FeedScheduleParam> last_update_param;
  std::string next_update_time;
  int64_t number_of_products = 0;
};
QZ_JSON(FeedEntry, feed_id, feed_name, status, last_update_param, next_update_time, number_of_products)
struct FeedGetResponse {
  std::vector<FeedEntry> feed_list;
};
QZ_JSON(FeedGetResponse, feed_list)

struct FeedUpdateStatus {
  // Counts of one update run, each starting at 0, with process_status as text between them.
  int64_t add_count = 0, error_count = 0, remove_count = 0;
  std::string process_status;
  int64_t update_count = 0, warn_count = 0;
};
QZ_JSON(FeedUpdateStatus, add_count, error_count, remove_count, process_status, update_count, warn_count)
struct FeedUpdateTime {
  std::string start_time, end_time;
};
QZ_JSON(FeedUpdateTime, start_time, end_time)

// The status and the times come under either of two keys; update_* wins.
struct FeedLogEntry {
  std::optional<FeedUpdateStatus> update_status, last_update_status;
  std::optional<FeedUpdateTime> update_time, last_update_time;
  const FeedUpdateStatus* Status() const;
  const FeedUpdateTime* Time() const;
};
QZ_JSON(FeedLogEntry, update_status, last_update_status, update_time, last_update_time)
struct FeedLogResponse {
  std::vector<FeedLogEntry> feed_logs;
};
QZ_JSON(FeedLogResponse, feed_logs)

struct CategoryLevelInfo {
  // Three category levels, each given as an id and name pair of text fields.
  std::string level_id_1, level_name_1, level_id_2, level_name_2, level_id_3, level_name_3;
};
QZ_JSON(CategoryLevelInfo, level_id_1, level_name_1, level_id_2, level_name_2, level_id_3, level_name_3)

struct InsightCategoryItem {
  std::string category_id;
  std::optional<CategoryLevelInfo> level_info;
  int64_t total_product_count = 0;
  double product_availability_rate = 0;
};
QZ_JSON(InsightCategoryItem, category_id, level_info, total_product_count, product_availability_rate)
struct InsightCategoryGetResponse {
  std::vector<InsightCategoryItem> category_insights;
};
QZ_JSON(InsightCategoryGetResponse, category_insights)

struct InsightCategoryEntry {
  // The category entry of a filter answer: the same id and levels as InsightCategoryItem without
  // the counts.
  std::string category_id;
  std::optional<CategoryLevelInfo> level_info;
};
QZ_JSON(InsightCategoryEntry, category_id, level_info)
struct InsightFilterGetResponse {
  std::vector<std::string> brands, availabilities;
  std::vector<InsightCategoryEntry> categories;
};
QZ_JSON(InsightFilterGetResponse, brands, availabilities, categories)

struct InsightProductCategoryInfo {
  std::string category_id;
  std::optional<CategoryLevelInfo> level_info;
};
QZ_JSON(InsightProductCategoryInfo, category_id, level_info)
struct InsightProductPrice {
  // price and sale_price are doubles starting at 0; sale_price_effective_date comes as a list of
  // texts.
  double price = 0;
  std::string currency;
  double sale_price = 0;
  std::vector<std::string> sale_price_effective_date;
};
QZ_JSON(InsightProductPrice, price, currency, sale_price, sale_price_effective_date)
struct InsightProduct {
  // Text fields of one product; its category and price are nested optional structs.
  std::string product_id, image_url, title, description, sku_id;
  std::optional<InsightProductCategoryInfo> category_info;
  std::string brand;
  std::optional<InsightProductPrice> price;
  std::string availability;
};
QZ_JSON(InsightProduct, product_id, image_url, title, description, sku_id, category_info, brand, price, availability)
struct InsightProductGetResponse {
  std::vector<InsightProduct> product_insights;
};
QZ_JSON(InsightProductGetResponse, product_insights)

Result<core::Answer<FeedGetResponse>> GetFeeds(const core::Client& c, std::string_view bcID, std::string_view catalogID,
                                               std::string_view feedID);
Result<core::Answer<FeedDeleteResponse>> DeleteFeed(const core::Client& c, const FeedDeleteRequest& req);
Result<core::Answer<FeedLogResponse>> GetFeedLog(const core::Client& c, std::string_view bcID,
                                                 std::string_view catalogID, std::string_view feedID);
Result<core::Answer<InsightCategoryGetResponse>> GetInsightCategories(const core::Client& c, std::string_view bcID,
                                                                      std::string_view catalogID,
                                                                      const std::optional<InsightCategoryFilter>& f);
Result<core::Answer<InsightFilterGetResponse>> GetInsightFilter(const core::Client& c, std::string_view bcID,
                                                                std::string_view catalogID,
                                                                std::string_view filterType, int64_t page,
                                                                int64_t pageSize);
Result<core::Answer<InsightProductGetResponse>> GetInsightProducts(const core::Client& c, std::string_view bcID,
                                                                   std::string_view catalogID,
                                                                   const std::optional<InsightProductFilter>& f);

// ---- products ---------------------------------------------------------------------------

struct ProductFileSummary {
  // ProductFileSummary, ProductUploadSummary, ProductUpdateSummary and ProductDeleteResponse each
  // hold only a feed_log_id, the same name as the id GetProductLog is given.
  std::string feed_log_id;
};
QZ_JSON(ProductFileSummary, feed_log_id)
struct ProductUploadSummary {
  std::string feed_log_id;
};
QZ_JSON(ProductUploadSummary, feed_log_id)
struct ProductUpdateSummary {
  std::string feed_log_id;
};
QZ_JSON(ProductUpdateSummary, feed_log_id)
struct ProductDeleteResponse {
  std::string feed_log_id;
};
QZ_JSON(ProductDeleteResponse, feed_log_id)

struct ProductDeleteRequest {
  // bc_id and catalog_id carry no flag in the key list below, while feed_id and each id list are
  // marked json::kOmitEmpty.
  std::string bc_id, catalog_id, feed_id;
  // One list of ids per kind of product: sku, hotel, flight, destination, vehicle and series.
  std::vector<std::string> sku_ids, hotel_ids, flight_ids, destination_ids, vehicle_ids, series_ids;
  Status Validate() const;
};
QZ_JSON_FIELDS(ProductDeleteRequest, QZ_JSON_KEY("bc_id", bc_id), QZ_JSON_KEY("catalog_id", catalog_id),
               QZ_JSON_KEY("feed_id", feed_id, json::kOmitEmpty), QZ_JSON_KEY("sku_ids", sku_ids, json::kOmitEmpty),
               QZ_JSON_KEY("hotel_ids", hotel_ids, json::kOmitEmpty),
               QZ_JSON_KEY("flight_ids", flight_ids, json::kOmitEmpty),
               QZ_JSON_KEY("destination_ids", destination_ids, json::kOmitEmpty),
               QZ_JSON_KEY("vehicle_ids", vehicle_ids, json::kOmitEmpty),
               QZ_JSON_KEY("series_ids", series_ids, json::kOmitEmpty))

struct ProductGetOrderItem {
  // One custom sort step: a field and its type.
  std::string field, type;
};
QZ_JSON_OMITEMPTY(ProductGetOrderItem, field, type)
struct ProductGetOrder {
  // order_condition and custom_order are both listed under QZ_JSON_OMITEMPTY.
  std::string order_condition;
  std::vector<ProductGetOrderItem> custom_order;
};
QZ_JSON_OMITEMPTY(ProductGetOrder, order_condition, custom_order)

// The wire key is `case_senstive` (sic).
struct ProductGetCondition {
  // operator_ takes a trailing underscore because operator is a C++ keyword; the key list below
  // maps it to "operator".
  std::string field, operator_;
  std::vector<std::string> values;
  std::optional<bool> case_senstive;
};
QZ_JSON_FIELDS(ProductGetCondition, QZ_JSON_KEY("field", field, json::kOmitEmpty),
               QZ_JSON_KEY("operator", operator_, json::kOmitEmpty), QZ_JSON_KEY("values", values, json::kOmitEmpty),
               QZ_JSON_KEY("case_senstive", case_senstive, json::kOmitEmpty))
struct ProductGetConditions {
  // and and or are C++ alternative tokens, so the fields take a trailing underscore and the key
  // list restores the plain keys.
  std::vector<ProductGetCondition> and_, or_;
};
QZ_JSON_FIELDS(ProductGetConditions, QZ_JSON_KEY("and", and_, json::kOmitEmpty),
               QZ_JSON_KEY("or", or_, json::kOmitEmpty))

struct ProductGetRequest {
  // The inputs of a product query, with no QZ_JSON line: BuildProductGetQuery turns them into a
  // query, and GetProducts takes the same struct.
  std::string BcID, CatalogID;
  int64_t Page = 0, PageSize = 0;
  std::vector<std::string> ProductIDs, SkuIDs, ProductSetIDs;
  // Order and Conditions are optional and hold the JSON-mapped ordering and condition types above.
  std::optional<ProductGetOrder> Order;
  std::optional<ProductGetConditions> Conditions;
};

struct ProductAudit {
  std::string audit_status;
  // Each rejection is an open map of keys to json::Any, so no fixed layout is assumed for it.
  std::vector<std::map<std::string, json::Any>> rejected_info;
};
QZ_JSON(ProductAudit, audit_status, rejected_info)

struct ProductEntry {
  std::string sku_id;
  // product_id is json::Any while sku_id is text, so it is read without a fixed type.
  json::Any product_id;
  std::string title, brand, image_url, video_url;
  std::optional<ProductAudit> audit;
  std::string availability, active_status, hotel_id, flight_id, destination_id, vehicle_id, series_id, series_name,
      name;
  // Price fields as an open map of keys to json::Any rather than a fixed struct.
  std::map<std::string, json::Any> price;
};
QZ_JSON(ProductEntry, sku_id, product_id, title, brand, image_url, video_url, audit, availability, active_status,
        hotel_id, flight_id, destination_id, vehicle_id, series_id, series_name, name, price)
struct ProductGetResponse {
  std::vector<ProductEntry> list;
  // Uses ProductGetPageInfo, a NamedPageInfo distinct from the PageInfo of catalogs and videos.
  std::optional<ProductGetPageInfo> page_info;
};
QZ_JSON(ProductGetResponse, list, page_info)

struct ProductLogAffectedItem {
  // index starts at 0; the other fields are plain text.
  int64_t index = 0;
  std::string title, sku_id, hotel_id, name, flight_id, airline_company, media_title_id, vehicle_id, series_id, make,
      product_url, description, value;
};
QZ_JSON(ProductLogAffectedItem, index, title, sku_id, hotel_id, name, flight_id, airline_company, media_title_id,
        vehicle_id, series_id, make, product_url, description, value)
struct ProductLogAffectedGroup {
  // One issue group: its field, issue and suggestion, the number of products it affects and the
  // list of them.
  int64_t affected_product_count = 0;
  std::vector<ProductLogAffectedItem> affected_product_item_list;
  std::string field, issue, suggestion;
};
QZ_JSON(ProductLogAffectedGroup, affected_product_count, affected_product_item_list, field, issue, suggestion)
struct ProductLogData {
  // download_path maps text keys to text paths.
  std::map<std::string, std::string> download_path;
  std::vector<ProductLogAffectedGroup> error_affected_products, warn_affected_products;
};
QZ_JSON(ProductLogData, download_path, error_affected_products, warn_affected_products)

struct ProductFeedLog {
  // catalog_id, feeds_id and update_mode are json::Any while feed_id is text, so those three are
  // read without a fixed type.
  json::Any catalog_id;
  std::string feed_id;
  json::Any feeds_id;
  int64_t add_count = 0, update_count = 0, delete_count = 0, error_count = 0, warn_count = 0;
  std::string process_status, status;
  json::Any update_mode;
  std::string start_time, end_time;
  // Two optional log-data fields under different keys; Data() picks between them as noted below.
  std::optional<ProductLogData> feed_log_data, feeds_Log_data;
  // process_status, else status.
  const std::string& Status1() const { return process_status.empty() ? status : process_status; }
  // feed_log_data, else feeds_Log_data (nullptr when neither).
  const ProductLogData* Data() const;
};
QZ_JSON(ProductFeedLog, catalog_id, feed_id, feeds_id, add_count, update_count, delete_count, error_count, warn_count,
        process_status, status, update_mode, start_time, end_time, feed_log_data, feeds_Log_data)
struct ProductLogResponse {
  // Two optional spellings of the log; Log() picks between them.
  std::optional<ProductFeedLog> product_feed_log, product_feeds_log;
  // product_feed_log, else product_feeds_log (nullptr when neither).
  const ProductFeedLog* Log() const;
};
QZ_JSON(ProductLogResponse, product_feed_log, product_feeds_log)

inline constexpr std::string_view productFileRequiredFields[] = {"bc_id", "catalog_id", "file_url"};
// The keys listed for the product upload body: products alongside the two ids.
inline constexpr std::string_view productUploadRequiredFields[] = {"bc_id", "catalog_id", "products"};
// Only the two ids are listed for the product update body.
inline constexpr std::string_view productUpdateRequiredFields[] = {"bc_id", "catalog_id"};

Status ValidateProductFileBody(std::string_view body);
Status ValidateProductUploadBody(std::string_view body);
Status ValidateProductUpdateBody(std::string_view body);
// Check the merged body and post it unchanged.
Result<core::Answer<ProductFileSummary>> UploadProductsFile(const core::Client& c, std::string_view body);
// UploadProducts and UpdateProducts take raw body text like UploadProductsFile, not a request
// struct.
Result<core::Answer<ProductUploadSummary>> UploadProducts(const core::Client& c, std::string_view body);
Result<core::Answer<ProductUpdateSummary>> UpdateProducts(const core::Client& c, std::string_view body);
// DeleteProduct alone in this group takes a typed request.
Result<core::Answer<ProductDeleteResponse>> DeleteProduct(const core::Client& c, const ProductDeleteRequest& req);
// The query step is declared on its own and takes no client, so it can be called without
// GetProducts sending anything.
Result<core::Query> BuildProductGetQuery(const ProductGetRequest& req);
Result<core::Answer<ProductGetResponse>> GetProducts(const core::Client& c, const ProductGetRequest& req);
Result<core::Query> BuildProductLogQuery(std::string_view bcID, std::string_view catalogID, std::string_view feedLogID,
                                         std::string_view language);
Result<core::Answer<ProductLogResponse>> GetProductLog(const core::Client& c, std::string_view bcID,
                                                       std::string_view catalogID, std::string_view feedLogID,
                                                       std::string_view language);

// The id a product listing line shows: the first text that is neither empty nor "<nil>".
std::string firstNonEmpty(std::initializer_list<std::string_view> texts);

// ---- product sets -----------------------------------------------------------------------

// The fields of the create and update answers: the name and the count come under either of
// two keys.
struct SetSummaryFields {
  std::string product_set_id, product_set_name, name;
  int64_t product_count = 0, count = 0;
  // e.g. product_set_name "" and name "Shoes" give "Shoes"; a reference to a member is returned,
  // valid only while the struct lives.
  const std::string& SetName() const { return product_set_name.empty() ? name : product_set_name; }
  // A product_count of 0 counts as absent: product_count 0 with count 12 gives 12, product_count 5
  // with count 12 gives 5.
  int64_t Total() const { return product_count != 0 ? product_count : count; }
};
QZ_JSON(SetSummaryFields, product_set_id, product_set_name, name, product_count, count)
struct SetCreateSummary : SetSummaryFields {};
QZ_JSON_LIKE(SetCreateSummary, SetSummaryFields)
struct SetUpdateSummary : SetSummaryFields {};
QZ_JSON_LIKE(SetUpdateSummary, SetSummaryFields)

struct SetCondition {
  std::string field, operation;
  // value is json::Any, so a condition can hold any JSON value.
  json::Any value;
};
QZ_JSON(SetCondition, field, operation, value)
struct SetConditions {
  std::vector<SetCondition> and_, or_;
};
// Unlike ProductGetConditions, neither key carries json::kOmitEmpty here.
QZ_JSON_FIELDS(SetConditions, QZ_JSON_KEY("and", and_), QZ_JSON_KEY("or", or_))

struct ProductSetEntry {
  // Repeats the summary fields instead of deriving from SetSummaryFields, adding catalog_id and
  // conditions.
  std::string product_set_id, catalog_id;
  int64_t product_count = 0, count = 0;
  std::string product_set_name, name;
  std::optional<SetConditions> conditions;
  const std::string& SetName() const { return product_set_name.empty() ? name : product_set_name; }
  // Same rule as SetSummaryFields::Total: a 0 product_count falls back to count.
  int64_t Total() const { return product_count != 0 ? product_count : count; }
};
QZ_JSON(ProductSetEntry, product_set_id, catalog_id, product_count, count, product_set_name, name, conditions)
struct SetGetResponse {
  std::vector<ProductSetEntry> list;
};
QZ_JSON(SetGetResponse, list)

struct SetProductEntry {
  // product_id is json::Any; the other ids are text, one per product kind.
  json::Any product_id;
  std::string product_name, sku_id, hotel_id, flight_id, destination_id, vehicle_id;
};
QZ_JSON(SetProductEntry, product_id, product_name, sku_id, hotel_id, flight_id, destination_id, vehicle_id)
struct SetProductGetResponse {
  // catalog_id here is json::Any, unlike the text catalog_id of ProductSetEntry.
  std::string product_set_id;
  json::Any catalog_id;
  int64_t product_count = 0, count = 0;
  std::vector<SetProductEntry> products, list;
  std::optional<ProductGetPageInfo> page_info;
  // products when it holds entries, else list.
  const std::vector<SetProductEntry>& Items() const { return products.empty() ? list : products; }
};
QZ_JSON(SetProductGetResponse, product_set_id, catalog_id, product_count, count, products, list, page_info)

struct SetDeleteRequest {
  // The ids of the sets to delete within one catalog; the same fields make up its JSON shape.
  std::string bc_id, catalog_id;
  std::vector<std::string> product_set_ids;
  Status Validate() const;
};
QZ_JSON(SetDeleteRequest, bc_id, catalog_id, product_set_ids)
struct SetDeleteResponse {
  std::vector<std::string> product_set_ids;
};
QZ_JSON(SetDeleteResponse, product_set_ids)

// Held in memory only: sent as a multipart form.
struct SetUploadRequest {
  // FileSignature holds the MD5 text from ComputeFileSignature when the caller took it; FilePath
  // names the same file passed to UploadSet.
  std::string BcID, CatalogID, ProductSetName, FilePath, FileSignature;
  Status Validate() const;
};
struct SetUploadResponse {
  // The id and name of the set made from the upload.
  std::string product_set_id, product_set_name;
};
QZ_JSON(SetUploadResponse, product_set_id, product_set_name)

inline constexpr std::string_view setCreateRequiredFields[] = {"bc_id", "catalog_id", "product_set_name",
                                                               "conditions"};
// The update body lists product_set_id in place of the create body's product_set_name and
// conditions.
inline constexpr std::string_view setUpdateRequiredFields[] = {"bc_id", "catalog_id", "product_set_id"};

Status ValidateSetCreateBody(std::string_view body);
Status ValidateSetUpdateBody(std::string_view body);
Result<core::Answer<SetCreateSummary>> CreateSet(const core::Client& c, std::string_view body);
Result<core::Answer<SetUpdateSummary>> UpdateSet(const core::Client& c, std::string_view body);
Result<core::Answer<SetDeleteResponse>> DeleteProductSets(const core::Client& c, const SetDeleteRequest& req);
// returnProductCount is optional, giving three states: unset, true and false.
Result<core::Query> BuildSetGetQuery(std::string_view bcID, std::string_view catalogID, std::string_view setID,
                                     std::optional<bool> returnProductCount);
Result<core::Answer<SetGetResponse>> GetSets(const core::Client& c, std::string_view bcID, std::string_view catalogID,
                                             std::string_view setID, std::optional<bool> returnProductCount);
// Lists the products of one set a page at a time, split from GetSetProducts like the other query
// builders.
Result<core::Query> BuildSetProductGetQuery(std::string_view bcID, std::string_view catalogID,
                                            std::string_view setID, int64_t page, int64_t pageSize);
Result<core::Answer<SetProductGetResponse>> GetSetProducts(const core::Client& c, std::string_view bcID,
                                                           std::string_view catalogID, std::string_view setID,
                                                           int64_t page, int64_t pageSize);
// The file's MD5 ("open file: %w", "read file: %w"). The file stays open for UploadSet, which
// sends what it read (a pipe is read once).
Result<std::string> ComputeFileSignature(core::LocalFile& file);
// Sends `file`, the one at req.FilePath, opening it when its MD5 was not taken ("open file: %w").
Result<core::Answer<SetUploadResponse>> UploadSet(const core::Client& c, const SetUploadRequest& req,
                                                  core::LocalFile& file);

// ---- catalog videos ---------------------------------------------------------------------

struct VideoDeleteRequest {
  // The catalog videos to delete, by id, within one catalog.
  std::string bc_id, catalog_id;
  std::vector<std::string> catalog_video_ids;
  Status Validate() const;
};
QZ_JSON(VideoDeleteRequest, bc_id, catalog_id, catalog_video_ids)

struct VideoGetRequest {
  // Query inputs only, with no QZ_JSON line: BuildVideoGetQuery reads them and GetCatalogVideos
  // takes the same struct.
  std::string BcID, CatalogID;
  std::vector<std::string> CatalogVideoIDs;
  int64_t Page = 0, PageSize = 0;
};
struct VideoLogRequest {
  // Query inputs of BuildVideoLogQuery and GetVideoLog, also with no JSON mapping.
  std::string BcID, CatalogID, FeedLogID, Language;
};
struct VideoPackageGetRequest {
  // Query inputs of BuildVideoPackageGetQuery and GetVideoPackages.
  std::string BcID, CatalogID, ShoppingAdsVideoPackageID;
};

// The same three keys as productFileRequiredFields, held separately for the video file body.
inline constexpr std::string_view videoFileRequiredFields[] = {"bc_id", "catalog_id", "file_url"};

// Any object (and null) decodes into it.
struct VideoDeleteResponse {};
QZ_JSON_FIELDS(VideoDeleteResponse)

struct VideoFileSummary {
  // Only feed_log_id, the same name as the FeedLogID a VideoLogRequest carries.
  std::string feed_log_id;
};
QZ_JSON(VideoFileSummary, feed_log_id)

struct CatalogVideo {
  std::string catalog_video_id, video_name, video_link;
  // sku_id_list is a list here but a single text in VideoFeedLogAffectedItem.
  std::vector<std::string> sku_id_list;
  // custom_label_0 to custom_label_4 are five separate text fields.
  std::string category, brand, creator, video_type, description, landing_page_url, custom_label_0, custom_label_1,
      custom_label_2, custom_label_3, custom_label_4, video_id, video_signature, status, create_time, active_status,
      preview_url;
};
QZ_JSON(CatalogVideo, catalog_video_id, video_name, video_link, sku_id_list, category, brand, creator, video_type,
        description, landing_page_url, custom_label_0, custom_label_1, custom_label_2, custom_label_3, custom_label_4,
        video_id, video_signature, status, create_time, active_status, preview_url)
struct VideoGetResponse {
  std::vector<CatalogVideo> videos;
  std::optional<PageInfo> page_info;
};
QZ_JSON(VideoGetResponse, videos, page_info)

struct VideoFeedLogAffectedItem {
  int64_t index = 0;
  // sku_id_list is one text here, not a list as in CatalogVideo.
  std::string video_name, video_link, sku_id_list, description, category;
};
QZ_JSON(VideoFeedLogAffectedItem, index, video_name, video_link, sku_id_list, description, category)
struct VideoFeedLogAffected {
  int64_t affected_video_count = 0;
  std::vector<VideoFeedLogAffectedItem> affected_video_item_list;
  std::string field, issue, suggestion;
};
QZ_JSON(VideoFeedLogAffected, affected_video_count, affected_video_item_list, field, issue, suggestion)
struct VideoFeedLogData {
  std::map<std::string, std::string> download_path;
  std::vector<VideoFeedLogAffected> error_affected_videos, warn_affected_videos;
};
QZ_JSON(VideoFeedLogData, download_path, error_affected_videos, warn_affected_videos)
struct VideoFeedLog {
  // catalog_id is text here while ProductFeedLog holds it as json::Any.
  std::string catalog_id, feed_id;
  int64_t add_count = 0, update_count = 0, delete_count = 0, error_count = 0, warn_count = 0;
  std::string process_status, start_time, end_time;
  std::optional<VideoFeedLogData> feed_log_data;
};
QZ_JSON(VideoFeedLog, catalog_id, feed_id, add_count, update_count, delete_count, error_count, warn_count,
        process_status, start_time, end_time, feed_log_data)
struct VideoLogResponse {
  std::optional<VideoFeedLog> video_feed_log;
  std::optional<VideoFeedLogData> feed_log_data;
  // The log data inside video_feed_log, else the top-level one (nullptr when neither).
  const VideoFeedLogData* Data() const;
};
QZ_JSON(VideoLogResponse, video_feed_log, feed_log_data)

struct VideoPackageRejectInfo {
  std::string rejected_object, reason;
};
QZ_JSON(VideoPackageRejectInfo, rejected_object, reason)
struct VideoPackageAudit {
  std::string audit_status;
  // The key is reject_info, not rejected_info as in ProductAudit, and it is a typed list of
  // rejections rather than open maps.
  std::vector<VideoPackageRejectInfo> reject_info;
};
QZ_JSON(VideoPackageAudit, audit_status, reject_info)
struct VideoPackage {
  // All package fields, times included, are held as text.
  std::string shopping_ads_video_package_id, catalog_id, video_package_name, create_time, update_time, status,
      video_package_type;
  std::optional<VideoPackageAudit> audit;
};
QZ_JSON(VideoPackage, shopping_ads_video_package_id, catalog_id, video_package_name, create_time, update_time, status,
        video_package_type, audit)
struct VideoPackageGetResponse {
  std::vector<VideoPackage> list;
};
QZ_JSON(VideoPackageGetResponse, list)

Status ValidateVideoFileBody(std::string_view body);
// The answer type holds no fields, so a caller learns only whether the call succeeded.
Result<core::Answer<VideoDeleteResponse>> DeleteCatalogVideos(const core::Client& c, const VideoDeleteRequest& req);
// Takes raw body text, like UploadProductsFile.
Result<core::Answer<VideoFileSummary>> UploadCatalogVideoFile(const core::Client& c, std::string_view body);
// Each Build*Query here takes the same request struct as its Get* partner and no client, so the
// query can be built without sending.
Result<core::Query> BuildVideoGetQuery(const VideoGetRequest& req);
Result<core::Answer<VideoGetResponse>> GetCatalogVideos(const core::Client& c, const VideoGetRequest& req);
Result<core::Query> BuildVideoLogQuery(const VideoLogRequest& req);
Result<core::Answer<VideoLogResponse>> GetVideoLog(const core::Client& c, const VideoLogRequest& req);
Result<core::Query> BuildVideoPackageGetQuery(const VideoPackageGetRequest& req);
Result<core::Answer<VideoPackageGetResponse>> GetVideoPackages(const core::Client& c, const VideoPackageGetRequest& req);

}  // namespace qz::api::catalog
