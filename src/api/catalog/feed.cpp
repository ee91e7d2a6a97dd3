// Catalog feeds and product insights.
#include "api/catalog/catalog.hpp"

#include "core/require.hpp"

namespace qz::api::catalog {

// update_status takes precedence over last_update_status, and nullptr comes back when neither is
// set. An entry holding both yields update_status. The pointer aims into this entry's optional, so
// it is valid only while the entry lives.
const FeedUpdateStatus* FeedLogEntry::Status() const {
  if (update_status) return &*update_status;
  return last_update_status ? &*last_update_status : nullptr;
}

// Uses the same precedence as Status(): update_time first, then last_update_time, otherwise
// nullptr.
const FeedUpdateTime* FeedLogEntry::Time() const {
  if (update_time) return &*update_time;
  return last_update_time ? &*last_update_time : nullptr;
}

Status FeedDeleteRequest::Validate() const {
  // All three ids must be present, because DeleteFeed calls this before it marshals or posts
  // anything.
  return core::requireAll({{"bc_id", bc_id}, {"catalog_id", catalog_id}, {"feed_id", feed_id}});
}

Result<core::Answer<FeedGetResponse>> GetFeeds(const core::Client& c, std::string_view bcID, std::string_view catalogID,
                                               std::string_view feedID) {
  // Only the two ids are checked, so an empty feedID is accepted. It goes through text() rather
  // than set(), the call used for required keys.
  QZ_TRY(core::requireAll({{"bc_id", bcID}, {"catalog_id", catalogID}}));
  core::QueryBuilder q;
  q.set("bc_id", bcID).set("catalog_id", catalogID).text("feed_id", feedID);
  return core::decodeAnswer<FeedGetResponse>(c.Get("/catalog/feed/get/", q.take()));
}

Result<core::Answer<FeedDeleteResponse>> DeleteFeed(const core::Client& c, const FeedDeleteRequest& req) {
  QZ_TRY(req.Validate());
  // A request with an empty id fails here and never reaches json::tryMarshal or the client.
  return core::decodeAnswer<FeedDeleteResponse>(c.Post("/catalog/feed/delete/", json::tryMarshal(req)));
}

Result<core::Answer<FeedLogResponse>> GetFeedLog(const core::Client& c, std::string_view bcID,
                                                 std::string_view catalogID, std::string_view feedID) {
  // Unlike GetFeeds, the log needs feed_id as well, so all three ids are checked and written with
  // set().
  QZ_TRY(core::requireAll({{"bc_id", bcID}, {"catalog_id", catalogID}, {"feed_id", feedID}}));
  core::QueryBuilder q;
  q.set("bc_id", bcID).set("catalog_id", catalogID).set("feed_id", feedID);
  return core::decodeAnswer<FeedLogResponse>(c.Get("/catalog/feed/log/", q.take()));
}

Result<core::Answer<InsightCategoryGetResponse>> GetInsightCategories(const core::Client& c, std::string_view bcID,
                                                                      std::string_view catalogID,
                                                                      const std::optional<InsightCategoryFilter>& f) {
  QZ_TRY(core::requireAll({{"bc_id", bcID}, {"catalog_id", catalogID}}));
  core::QueryBuilder q;
  // The optional filter f is handed to filtering() under the key "filtering", next to the two
  // required ids.
  q.set("bc_id", bcID).set("catalog_id", catalogID).filtering("filtering", f);
  return core::decodeAnswer<InsightCategoryGetResponse>(c.Get("/catalog/insight/category/get/", q.take()));
}

Result<core::Answer<InsightFilterGetResponse>> GetInsightFilter(const core::Client& c, std::string_view bcID,
                                                                std::string_view catalogID,
                                                                std::string_view filterType, int64_t page,
                                                                int64_t pageSize) {
  // filter_type is required alongside the two ids. page and pageSize are not checked and go
  // through positive().
  QZ_TRY(core::requireAll({{"bc_id", bcID}, {"catalog_id", catalogID}, {"filter_type", filterType}}));
  core::QueryBuilder q;
  q.set("bc_id", bcID).set("catalog_id", catalogID).set("filter_type", filterType);
  q.positive("page", page).positive("page_size", pageSize);
  return core::decodeAnswer<InsightFilterGetResponse>(c.Get("/catalog/insight/filter/get/", q.take()));
}

Result<core::Answer<InsightProductGetResponse>> GetInsightProducts(const core::Client& c, std::string_view bcID,
                                                                   std::string_view catalogID,
                                                                   const std::optional<InsightProductFilter>& f) {
  // Follows the same steps as GetInsightCategories, with a product filter and the product
  // endpoint.
  QZ_TRY(core::requireAll({{"bc_id", bcID}, {"catalog_id", catalogID}}));
  core::QueryBuilder q;
  q.set("bc_id", bcID).set("catalog_id", catalogID).filtering("filtering", f);
  return core::decodeAnswer<InsightProductGetResponse>(c.Get("/catalog/insight/product/get/", q.take()));
}

}  // namespace qz::api::catalog
