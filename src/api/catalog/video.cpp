// Catalog videos: the CSV upload task, its log, the listing, deletion and video packages.
#include "api/catalog/catalog.hpp"

#include "core/body.hpp"
#include "core/require.hpp"

namespace qz::api::catalog {

// The nested video_feed_log->feed_log_data is used only when both it and its parent are set.
// Otherwise the top-level feed_log_data is returned, or nullptr. So a log with video_feed_log but
// no inner data falls back to the top-level field.
const VideoFeedLogData* VideoLogResponse::Data() const {
  if (video_feed_log && video_feed_log->feed_log_data) return &*video_feed_log->feed_log_data;
  return feed_log_data ? &*feed_log_data : nullptr;
}

// catalog_video_ids is checked together with both ids before DeleteCatalogVideos posts.
Status VideoDeleteRequest::Validate() const {
  return core::requireAll({{"bc_id", bc_id}, {"catalog_id", catalog_id}, {"catalog_video_ids", catalog_video_ids}});
}

Status ValidateVideoFileBody(std::string_view body) { return body::validateBodyHasFields(body, videoFileRequiredFields); }

Result<core::Answer<VideoDeleteResponse>> DeleteCatalogVideos(const core::Client& c, const VideoDeleteRequest& req) {
  QZ_TRY(req.Validate());
  // This is the only decode in these files that passes a DataPolicy, ObjectOrNull; every other
  // call uses decodeAnswer's default.
  return core::decodeAnswer<VideoDeleteResponse>(c.Post("/catalog/video/delete/", json::tryMarshal(req)),
                                                 core::DataPolicy::ObjectOrNull);
}

Result<core::Answer<VideoFileSummary>> UploadCatalogVideoFile(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateVideoFileBody(body));
  return core::decodeAnswer<VideoFileSummary>(c.Post("/catalog/video/file/", body));
}

Result<core::Query> BuildVideoGetQuery(const VideoGetRequest& req) {
  // Only the two ids are required. The video id list and the paging values are passed to the
  // builder unchecked.
  QZ_TRY(core::requireAll({{"bc_id", req.BcID}, {"catalog_id", req.CatalogID}}));
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("catalog_id", req.CatalogID).list("catalog_video_ids", req.CatalogVideoIDs);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<VideoGetResponse>> GetCatalogVideos(const core::Client& c, const VideoGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildVideoGetQuery(req));
  return core::decodeAnswer<VideoGetResponse>(c.Get("/catalog/video/get/", query));
}

Result<core::Query> BuildVideoLogQuery(const VideoLogRequest& req) {
  // The log lookup also needs feed_log_id. language is optional and goes through text().
  QZ_TRY(core::requireAll({{"bc_id", req.BcID}, {"catalog_id", req.CatalogID}, {"feed_log_id", req.FeedLogID}}));
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("catalog_id", req.CatalogID).set("feed_log_id", req.FeedLogID);
  q.text("language", req.Language);
  return q.take();
}

Result<core::Answer<VideoLogResponse>> GetVideoLog(const core::Client& c, const VideoLogRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildVideoLogQuery(req));
  return core::decodeAnswer<VideoLogResponse>(c.Get("/catalog/video/log/", query));
}

Result<core::Query> BuildVideoPackageGetQuery(const VideoPackageGetRequest& req) {
  // Only the two ids are required; the package id is optional and goes through text().
  QZ_TRY(core::requireAll({{"bc_id", req.BcID}, {"catalog_id", req.CatalogID}}));
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("catalog_id", req.CatalogID);
  q.text("shopping_ads_video_package_id", req.ShoppingAdsVideoPackageID);
  return q.take();
}

Result<core::Answer<VideoPackageGetResponse>> GetVideoPackages(const core::Client& c, const VideoPackageGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildVideoPackageGetQuery(req));
  return core::decodeAnswer<VideoPackageGetResponse>(c.Get("/catalog/video_package/get/", query));
}

}  // namespace qz::api::catalog
