/*
 * Builds the queries for the organic video endpoints (publish status, video list, recommendations
 * and settings) and posts caller-built publish bodies. Each GET call first runs its Build…Query
 * function, and QZ_TRY_ASSIGN returns a builder failure before any request is made, so the
 * builders can also be used alone. PublishVideo posts its body unchanged once the body has the
 * required keys.
 */
#include "api/business/business.hpp"

namespace qz::api::business {

namespace video {
// The shared message for the three builders whose only required field is business_id;
// BuildPublishStatusQuery uses its own shorter text.
constexpr std::string_view kBusinessID = "business_id is required (open_id from /qz_user/oauth2/token/)";
}  // namespace video

Result<core::Query> BuildPublishStatusQuery(const PublishStatusRequest& req) {
  if (req.BusinessID.empty()) return fail("business_id is required");
  if (req.PublishID.empty()) return fail("publish_id is required (= share_id from /business/video/publish/)");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID).set("publish_id", req.PublishID);
  return q.take();
}

Result<core::Answer<PublishStatusResponse>> GetPublishStatus(const core::Client& c, const PublishStatusRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildPublishStatusQuery(req));
  return core::decodeAnswer<PublishStatusResponse>(c.Get("/business/publish/status/", query));
}

Result<core::Query> BuildVideoListQuery(const VideoListRequest& req) {
  if (req.BusinessID.empty()) return fail(std::string(video::kBusinessID));
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID).list("fields", req.Fields);
  // filters is added only when the optional is set, and it goes through record() rather than
  // set().
  if (req.Filters) q.record("filters", *req.Filters);
  q.positive("cursor", req.Cursor).positive("max_count", req.MaxCount);
  return q.take();
}

Result<core::Answer<VideoListResponse>> ListVideos(const core::Client& c, const VideoListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildVideoListQuery(req));
  return core::decodeAnswer<VideoListResponse>(c.Get("/business/video/list/", query));
}

Result<core::Query> BuildVideoRecommendQuery(const VideoRecommendRequest& req) {
  if (req.BusinessID.empty()) return fail(std::string(video::kBusinessID));
  core::QueryBuilder q;
  // business_id is the only key set through set(); the ID lists go through list() and the two
  // strings through text().
  q.set("business_id", req.BusinessID)
      .list("video_ids", req.VideoIDs)
      .list("exclude_video_ids", req.ExcludeVideoIDs)
      .text("time", req.Time)
      .text("objective_type", req.ObjectiveType);
  return q.take();
}

Result<core::Answer<VideoRecommendResponse>> RecommendVideos(const core::Client& c, const VideoRecommendRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildVideoRecommendQuery(req));
  return core::decodeAnswer<VideoRecommendResponse>(c.Get("/business/video/recommend/", query));
}

Result<core::Query> BuildVideoSettingsQuery(const VideoSettingsRequest& req) {
  if (req.BusinessID.empty()) return fail(std::string(video::kBusinessID));
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID);
  return q.take();
}

Result<core::Answer<VideoSettingsResponse>> GetVideoSettings(const core::Client& c, const VideoSettingsRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildVideoSettingsQuery(req));
  return core::decodeAnswer<VideoSettingsResponse>(c.Get("/business/video/settings/", query));
}

// Unlike the message send check, this one passes a second list, videoPublishAnyValueFields, beside
// the required keys.
Status ValidateVideoPublishBody(std::string_view body) {
  return body::validateBodyHasFields(body, videoPublishRequiredFields, videoPublishAnyValueFields);
}

Result<core::Answer<VideoPublishSummary>> PublishVideo(const core::Client& c, std::string_view body) {
  // The same check is exposed alone as ValidateVideoPublishBody, so a body can be checked without
  // posting it.
  QZ_TRY(ValidateVideoPublishBody(body));
  return core::decodeAnswer<VideoPublishSummary>(c.Post("/business/video/publish/", body));
}

}  // namespace qz::api::business
