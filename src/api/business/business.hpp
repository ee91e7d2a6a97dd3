// The organic account API (/business/...): account profile and insights, comments, posts and
// publishing, post authorization for ads, and the app-credential URL-property and webhook
// endpoints.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"
#include "core/body.hpp"

namespace qz::api::business {

// ---- account profile, benchmark, hashtags ------------------------------------------------

struct GetRequest {
  // Query inputs: GetRequest has no JSON mapping, so BuildGetQuery is what turns these members
  // into parameters.
  std::string BusinessID;
  std::string StartDate;
  std::string EndDate;
  // Fields is a list of names; how it is encoded is left to BuildGetQuery.
  std::vector<std::string> Fields;
};

// One entry of GetResponse::metrics, keyed by its date string; every counter starts at 0 before
// decoding.
struct DailyMetric {
  std::string date;
  int64_t video_views = 0, unique_video_views = 0, profile_views = 0, likes = 0, comments = 0, shares = 0,
          followers_count = 0, engaged_audience = 0, daily_total_followers = 0, daily_new_followers = 0,
          daily_lost_followers = 0;
};
// QZ_JSON reads and writes each listed member under its own name, so renaming a member changes its
// wire key.
QZ_JSON(DailyMetric, date, video_views, unique_video_views, profile_views, likes, comments, shares,
        followers_count, engaged_audience, daily_total_followers, daily_new_followers, daily_lost_followers)

struct AgePercentage {
  // The four audience share records differ only in the key of their label: age, gender, country or
  // city_name. percentage is a double in each.
  std::string age;
  double percentage = 0;
};
QZ_JSON(AgePercentage, age, percentage)
struct GenderPercentage {
  std::string gender;
  double percentage = 0;
};
QZ_JSON(GenderPercentage, gender, percentage)
struct CountryPercentage {
  std::string country;
  double percentage = 0;
};
QZ_JSON(CountryPercentage, country, percentage)
struct CityPercentage {
  std::string city_name;
  double percentage = 0;
};
QZ_JSON(CityPercentage, city_name, percentage)

struct GetResponse {
  bool is_business_account = false;
  bool is_verified = false;
  std::string username, display_name, bio_description, profile_image, profile_deep_link;
  // The four account totals are int64_t and start at 0.
  int64_t following_count = 0, followers_count = 0, total_likes = 0, videos_count = 0;
  // One DailyMetric per reported day; the audience vectors hold the share records declared above.
  std::vector<DailyMetric> metrics;
  std::vector<AgePercentage> audience_ages;
  std::vector<GenderPercentage> audience_genders;
  std::vector<CountryPercentage> audience_countries;
  // audience_cities uses CityPercentage, whose label key is city_name rather than city.
  std::vector<CityPercentage> audience_cities;
};
QZ_JSON(GetResponse, is_business_account, is_verified, username, display_name, bio_description, profile_image,
        profile_deep_link, following_count, followers_count, total_likes, videos_count, metrics, audience_ages,
        audience_genders, audience_countries, audience_cities)

Result<core::Query> BuildGetQuery(const GetRequest& req);
// Get sends the query built by BuildGetQuery, which needs only the request, so a query can be
// built and inspected without a client.
Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req);

// Both members are required: GetBenchmark refuses an empty one before building its query. The
// record has no JSON mapping.
struct BenchmarkRequest {
  std::string BusinessID;
  std::string BusinessCategory;
};

struct BenchmarkResponse {
  std::string business_category;
  // Every average is a double, even a count such as average_video_count.
  double average_likes = 0, average_comments = 0, average_shares = 0, average_video_count = 0,
         average_follower_count = 0, average_follower_growth = 0, average_engagement_rate = 0,
         average_video_views = 0;
};
QZ_JSON(BenchmarkResponse, business_category, average_likes, average_comments, average_shares, average_video_count,
        average_follower_count, average_follower_growth, average_engagement_rate, average_video_views)

Result<core::Answer<BenchmarkResponse>> GetBenchmark(const core::Client& c, const BenchmarkRequest& req);

// Query inputs for GetHashtagSuggestions, turned into parameters by BuildHashtagSuggestionQuery.
struct HashtagSuggestionRequest {
  std::string BusinessID;
  std::string Keyword;
  std::string Language;
};

struct HashtagSuggestion {
  std::string name;
  // view_count is an int64_t, so counts past 32 bits fit.
  int64_t view_count = 0;
};
QZ_JSON(HashtagSuggestion, name, view_count)

struct HashtagSuggestionResponse {
  std::vector<HashtagSuggestion> suggestions;
};
QZ_JSON(HashtagSuggestionResponse, suggestions)

Result<core::Query> BuildHashtagSuggestionQuery(const HashtagSuggestionRequest& req);
Result<core::Answer<HashtagSuggestionResponse>> GetHashtagSuggestions(const core::Client& c,
                                                                      const HashtagSuggestionRequest& req);

// ---- comments ------------------------------------------------------------------------------

struct CommentCreateRequest {
  std::string business_id;
  std::string video_id;
  std::string text;
  // image_uri, image_width and image_height match the image_uri, width and height that
  // CommentImageUploadResponse decodes. All three sit under kOmitEmpty.
  std::string image_uri;
  json::Int image_width;
  json::Int image_height;
  Status Validate() const;
};
// Only business_id and video_id lack kOmitEmpty, so a text-only comment sends no image keys and an
// image-only comment sends no text key.
QZ_JSON_FIELDS(CommentCreateRequest, QZ_JSON_KEY("business_id", business_id), QZ_JSON_KEY("video_id", video_id),
               QZ_JSON_KEY("text", text, json::kOmitEmpty), QZ_JSON_KEY("image_uri", image_uri, json::kOmitEmpty),
               QZ_JSON_KEY("image_width", image_width, json::kOmitEmpty),
               QZ_JSON_KEY("image_height", image_height, json::kOmitEmpty))

struct CommentReplyCreateRequest {
  std::string business_id;
  std::string video_id;
  std::string comment_id;
  // reply_image_url is a key separate from image_uri; both are left out when empty.
  std::string reply_image_url;
  std::string text;
  std::string image_uri;
  json::Int image_width;
  json::Int image_height;
  Status Validate() const;
};
// comment_id is always written, like business_id and video_id; the other five keys are omitted
// when empty.
QZ_JSON_FIELDS(CommentReplyCreateRequest, QZ_JSON_KEY("business_id", business_id), QZ_JSON_KEY("video_id", video_id),
               QZ_JSON_KEY("comment_id", comment_id),
               QZ_JSON_KEY("reply_image_url", reply_image_url, json::kOmitEmpty),
               QZ_JSON_KEY("text", text, json::kOmitEmpty), QZ_JSON_KEY("image_uri", image_uri, json::kOmitEmpty),
               QZ_JSON_KEY("image_width", image_width, json::kOmitEmpty),
               QZ_JSON_KEY("image_height", image_height, json::kOmitEmpty))

struct CommentDeleteRequest {
  std::string business_id;
  std::string comment_id;
  Status Validate() const;
};
// Plain QZ_JSON with no omission option, so both keys are written even when empty.
QZ_JSON(CommentDeleteRequest, business_id, comment_id)

struct CommentHideRequest {
  std::string business_id;
  std::string comment_id;
  std::string video_id;
  std::string action;
  Status Validate() const;
};
// All four keys are written, including video_id, which the delete and like records lack.
QZ_JSON(CommentHideRequest, business_id, comment_id, video_id, action)

struct CommentLikeRequest {
  std::string business_id;
  // Same as CommentHideRequest minus video_id: business_id, comment_id and action.
  std::string comment_id;
  std::string action;
  Status Validate() const;
};
QZ_JSON(CommentLikeRequest, business_id, comment_id, action)

struct CommentListRequest {
  std::string BusinessID;
  std::string VideoID;
  std::vector<std::string> CommentIDs;
  // optional<bool>, so an unset IncludeReplies can be told apart from an explicit false.
  std::optional<bool> IncludeReplies;
  // Status, SortField and SortOrder are plain strings, and this record checks no enum for them.
  std::string Status;
  std::string SortField;
  std::string SortOrder;
  // Cursor and MaxCount default to 0; the answer's cursor has the same int64_t type as Cursor.
  int64_t Cursor = 0;
  int64_t MaxCount = 0;
};

// Same query inputs as CommentListRequest, but for one CommentID's replies and without
// IncludeReplies or CommentIDs.
struct CommentReplyListRequest {
  std::string BusinessID;
  std::string VideoID;
  std::string CommentID;
  std::string Status;
  std::string SortField;
  std::string SortOrder;
  int64_t Cursor = 0;
  int64_t MaxCount = 0;
};

struct CommentImageUploadRequest {
  std::string BusinessID;
  // ImageFilePath is a local file path; unlike the posted comment records, this request has no
  // JSON mapping.
  std::string ImageFilePath;
  Status Validate() const;
};

// A reply as nested in Comment::reply_list; it carries parent_comment_id and has no reply count of
// its own.
struct CommentReply {
  // create_time is kept as a string, not parsed into a time value.
  std::string video_id, comment_id, create_time, text, status;
  bool liked = false;
  int64_t likes = 0;
  bool owner = false;
  std::string user_id, unique_identifier, username, display_name, profile_image, parent_comment_id;
};
QZ_JSON(CommentReply, video_id, comment_id, create_time, text, status, liked, likes, owner, user_id,
        unique_identifier, username, display_name, profile_image, parent_comment_id)

struct Comment {
  std::string comment_id, video_id, user_id, unique_identifier, create_time, text;
  // likes and replies are counts; owner, liked and pinned default to false.
  int64_t likes = 0, replies = 0;
  bool owner = false, liked = false, pinned = false;
  std::string status, username, display_name, profile_image, parent_comment_id;
  // reply_list nests whole CommentReply records, while replies is a separate count.
  std::vector<CommentReply> reply_list;
  std::string image_url;
};
QZ_JSON(Comment, comment_id, video_id, user_id, unique_identifier, create_time, text, likes, replies, owner, liked,
        pinned, status, username, display_name, profile_image, parent_comment_id, reply_list, image_url)

struct CommentListResponse {
  std::vector<Comment> comments;
  int64_t cursor = 0;
  bool has_more = false;
};
QZ_JSON(CommentListResponse, comments, cursor, has_more)

struct CommentReplyListResponse {
  // Replies decode into Comment, not CommentReply, so this answer has the same shape as
  // CommentListResponse.
  std::vector<Comment> comments;
  int64_t cursor = 0;
  bool has_more = false;
};
QZ_JSON(CommentReplyListResponse, comments, cursor, has_more)

struct CommentCreateResponse {
  std::string comment_id, video_id, user_id, unique_identifier, create_time, text, image_url;
};
QZ_JSON(CommentCreateResponse, comment_id, video_id, user_id, unique_identifier, create_time, text, image_url)

struct CommentReplyCreateResponse {
  // Same as CommentCreateResponse with parent_comment_id added.
  std::string comment_id, parent_comment_id, video_id, user_id, unique_identifier, create_time, text, image_url;
};
QZ_JSON(CommentReplyCreateResponse, comment_id, parent_comment_id, video_id, user_id, unique_identifier,
        create_time, text, image_url)

struct CommentImageUploadResponse {
  std::string image_uri;
  // width and height are json::Int, the type of the request's image_width and image_height.
  json::Int width;
  json::Int height;
};
QZ_JSON(CommentImageUploadResponse, image_uri, width, height)

// The answers of delete, hide and like carry nothing this program reads; decoding only
// proves that `data` is JSON.
struct CommentDeleteResponse {};
struct CommentHideResponse {};
struct CommentLikeResponse {};
QZ_JSON_FIELDS(CommentDeleteResponse)
QZ_JSON_FIELDS(CommentHideResponse)
QZ_JSON_FIELDS(CommentLikeResponse)

Result<core::Query> BuildCommentListQuery(const CommentListRequest& req);
Result<core::Answer<CommentListResponse>> ListComments(const core::Client& c, const CommentListRequest& req);
Result<core::Query> BuildCommentReplyListQuery(const CommentReplyListRequest& req);
Result<core::Answer<CommentReplyListResponse>> ListCommentReplies(const core::Client& c,
                                                                  const CommentReplyListRequest& req);
Result<core::Answer<CommentCreateResponse>> CreateComment(const core::Client& c, const CommentCreateRequest& req);
Result<core::Answer<CommentReplyCreateResponse>> CreateCommentReply(const core::Client& c,
                                                                    const CommentReplyCreateRequest& req);
Result<core::Answer<CommentDeleteResponse>> DeleteComment(const core::Client& c, const CommentDeleteRequest& req);
Result<core::Answer<CommentHideResponse>> HideComment(const core::Client& c, const CommentHideRequest& req);
Result<core::Answer<CommentLikeResponse>> LikeComment(const core::Client& c, const CommentLikeRequest& req);
Result<core::Answer<CommentImageUploadResponse>> UploadCommentImage(const core::Client& c,
                                                                    const CommentImageUploadRequest& req);

// ---- URL properties and webhooks (app credentials, no token) ------------------------------

struct URLPropertyMeta {
  // property_type is json::Int; the same name and type appear again in URLPropertyInfo.
  json::Int property_type;
  std::string url;
};
QZ_JSON(URLPropertyMeta, property_type, url)

// The same three fields for add, verify and delete.
struct PropertyRequest {
  // app_id and secret carry no kOmitEmpty, so they are written into every add, verify and delete
  // body.
  std::string app_id;
  std::string secret;
  // url_property_meta is optional and under kOmitEmpty, so the body can go without it while the
  // two credentials stay.
  std::optional<URLPropertyMeta> url_property_meta;
  Status Validate() const;
};
QZ_JSON_FIELDS(PropertyRequest, QZ_JSON_KEY("app_id", app_id), QZ_JSON_KEY("secret", secret),
               QZ_JSON_KEY("url_property_meta", url_property_meta, json::kOmitEmpty))
using PropertyAddRequest = PropertyRequest;
using PropertyVerifyRequest = PropertyRequest;
using PropertyDeleteRequest = PropertyRequest;

// Unlike PropertyRequest, this record has no JSON mapping and no Validate.
struct PropertyListRequest {
  std::string AppID;
  std::string Secret;
};

struct WebhookUpdateRequest {
  std::string app_id;
  std::string secret;
  std::string event_type;
  std::string callback_url;
  // item_list is under kOmitEmpty, so an empty list sends no key; event_type and callback_url are
  // always written.
  std::vector<std::string> item_list;
  Status Validate() const;
};
QZ_JSON_FIELDS(WebhookUpdateRequest, QZ_JSON_KEY("app_id", app_id), QZ_JSON_KEY("secret", secret),
               QZ_JSON_KEY("event_type", event_type), QZ_JSON_KEY("callback_url", callback_url),
               QZ_JSON_KEY("item_list", item_list, json::kOmitEmpty))

struct WebhookDeleteRequest {
  std::string app_id;
  std::string secret;
  std::string event_type;
  // The delete body is the update body without callback_url.
  std::vector<std::string> item_list;
  Status Validate() const;
};
QZ_JSON_FIELDS(WebhookDeleteRequest, QZ_JSON_KEY("app_id", app_id), QZ_JSON_KEY("secret", secret),
               QZ_JSON_KEY("event_type", event_type), QZ_JSON_KEY("item_list", item_list, json::kOmitEmpty))

struct WebhookListRequest {
  // Query inputs for ListWebhook, built by BuildWebhookListQuery.
  std::string AppID;
  std::string Secret;
  std::string EventType;
};

struct URLPropertyInfo {
  json::Int property_type;
  std::string url;
  json::Int property_status;
  std::string signature;
  std::string file_name;
};
QZ_JSON(URLPropertyInfo, property_type, url, property_status, signature, file_name)

struct PropertyAddResponse {
  // optional, so an add answer can hold no URLPropertyInfo at all.
  std::optional<URLPropertyInfo> url_property_info;
};
QZ_JSON(PropertyAddResponse, url_property_info)
struct PropertyVerifyResponse {
  std::optional<URLPropertyInfo> url_property_info;
};
QZ_JSON(PropertyVerifyResponse, url_property_info)
struct PropertyListResponse {
  // List returns a vector of URLPropertyInfo, where add and verify return at most one through an
  // optional.
  std::vector<URLPropertyInfo> url_property_info_list;
};
QZ_JSON(PropertyListResponse, url_property_info_list)
struct PropertyDeleteResponse {};
// No members: a delete yields no fields to the caller beyond the answer itself.
QZ_JSON_FIELDS(PropertyDeleteResponse)

struct WebhookUpdateResponse {
  // The update and list answers share these four fields; the delete answer below lacks
  // callback_url.
  std::string app_id, event_type, callback_url;
  std::vector<std::string> item_list;
};
QZ_JSON(WebhookUpdateResponse, app_id, event_type, callback_url, item_list)
struct WebhookListResponse {
  std::string app_id, event_type, callback_url;
  std::vector<std::string> item_list;
};
QZ_JSON(WebhookListResponse, app_id, event_type, callback_url, item_list)
struct WebhookDeleteResponse {
  std::string app_id, event_type;
  std::vector<std::string> item_list;
};
QZ_JSON(WebhookDeleteResponse, app_id, event_type, item_list)

Result<core::Answer<PropertyAddResponse>> AddProperty(const core::Client& c, const PropertyAddRequest& req);
Result<core::Answer<PropertyVerifyResponse>> VerifyProperty(const core::Client& c, const PropertyVerifyRequest& req);
Result<core::Answer<PropertyDeleteResponse>> DeleteProperty(const core::Client& c, const PropertyDeleteRequest& req);
Result<core::Answer<PropertyListResponse>> ListProperty(const core::Client& c, const PropertyListRequest& req);
Result<core::Answer<WebhookUpdateResponse>> UpdateWebhook(const core::Client& c, const WebhookUpdateRequest& req);
Result<core::Answer<WebhookDeleteResponse>> DeleteWebhook(const core::Client& c, const WebhookDeleteRequest& req);
Result<core::Query> BuildWebhookListQuery(const WebhookListRequest& req);
Result<core::Answer<WebhookListResponse>> ListWebhook(const core::Client& c, const WebhookListRequest& req);

// ---- posts and publishing -----------------------------------------------------------------

inline constexpr std::string_view videoPublishRequiredFields[] = {"business_id", "video_url", "post_info"};
// post_info counts as given whenever it holds anything but null (the platform wants the key,
// even as an empty object).
inline constexpr std::string_view videoPublishAnyValueFields[] = {"post_info"};

// Query inputs for GetPublishStatus, built by BuildPublishStatusQuery.
struct PublishStatusRequest {
  std::string BusinessID;
  std::string PublishID;
};

// Travels inside VideoListRequest::Filters and is the only part of the video-list request with a
// JSON mapping.
struct VideoListFilters {
  std::vector<std::string> video_ids;
  // ad_post_only is optional, so an unset filter differs from an explicit false.
  std::optional<bool> ad_post_only;
};
// QZ_JSON_OMITEMPTY applies omission to every member, so empty video_ids and an unset ad_post_only
// are both left out.
QZ_JSON_OMITEMPTY(VideoListFilters, video_ids, ad_post_only)

struct VideoListRequest {
  // Apart from Filters, these members are plain query inputs for BuildVideoListQuery.
  std::string BusinessID;
  std::vector<std::string> Fields;
  std::optional<VideoListFilters> Filters;
  int64_t Cursor = 0;
  int64_t MaxCount = 0;
};

// VideoIDs and ExcludeVideoIDs are two separate lists handed to BuildVideoRecommendQuery.
struct VideoRecommendRequest {
  std::string BusinessID;
  std::vector<std::string> VideoIDs;
  std::vector<std::string> ExcludeVideoIDs;
  // Time and ObjectiveType are plain strings and are not checked in this record.
  std::string Time;
  std::string ObjectiveType;
};

struct VideoSettingsRequest {
  // The settings query takes only the business.
  std::string BusinessID;
};

struct PublishStatusResponse {
  // post_ids is a list rather than a single ID; status and reason are plain strings.
  std::string status;
  std::vector<std::string> post_ids;
  std::string reason;
};
QZ_JSON(PublishStatusResponse, status, post_ids, reason)

struct SecondPercentage {
  // SecondPercentage serves both VideoItem::video_view_retention and VideoItem::engagement_likes.
  std::string second;
  double percentage = 0;
};
QZ_JSON(SecondPercentage, second, percentage)
struct ImpressionSource {
  std::string impression_source;
  double percentage = 0;
};
QZ_JSON(ImpressionSource, impression_source, percentage)
struct VideoGenderPercentage {
  // Same shape as GenderPercentage above under a separate name; VideoCountryPercentage and
  // VideoCityPercentage do the same for country and city_name.
  std::string gender;
  double percentage = 0;
};
QZ_JSON(VideoGenderPercentage, gender, percentage)
struct VideoCountryPercentage {
  std::string country;
  double percentage = 0;
};
QZ_JSON(VideoCountryPercentage, country, percentage)
struct VideoCityPercentage {
  std::string city_name;
  double percentage = 0;
};
QZ_JSON(VideoCityPercentage, city_name, percentage)
struct AudienceTypePercentage {
  std::string type;
  double percentage = 0;
};
QZ_JSON(AudienceTypePercentage, type, percentage)

struct VideoItem {
  // item_id identifies the video; counts below are int64_t and durations and rates are double.
  std::string item_id, media_type;
  bool is_ad = false;
  std::string thumbnail_url, share_url, embed_url, caption;
  // video_duration is a double, as are the watch-time totals and the full-watch rate below.
  double video_duration = 0;
  int64_t likes = 0, comments = 0, shares = 0, favorites = 0;
  std::string create_time;
  int64_t reach = 0, video_views = 0;
  double total_time_watched = 0, average_time_watched = 0, full_video_watched_rate = 0;
  int64_t new_followers = 0, profile_views = 0, website_clicks = 0, phone_number_clicks = 0, lead_submissions = 0,
          app_download_clicks = 0, email_clicks = 0, address_clicks = 0;
  // The breakdown vectors each use their own label record, all with a double percentage.
  std::vector<SecondPercentage> video_view_retention;
  std::vector<ImpressionSource> impression_sources;
  std::vector<VideoGenderPercentage> audience_genders;
  std::vector<VideoCountryPercentage> audience_countries;
  std::vector<VideoCityPercentage> audience_cities;
  std::vector<AudienceTypePercentage> audience_types;
  std::vector<SecondPercentage> engagement_likes;
};
QZ_JSON(VideoItem, item_id, media_type, is_ad, thumbnail_url, share_url, embed_url, caption, video_duration, likes,
        comments, shares, favorites, create_time, reach, video_views, total_time_watched, average_time_watched,
        full_video_watched_rate, new_followers, profile_views, website_clicks, phone_number_clicks,
        lead_submissions, app_download_clicks, email_clicks, address_clicks, video_view_retention,
        impression_sources, audience_genders, audience_countries, audience_cities, audience_types,
        engagement_likes)

struct VideoListResponse {
  // The same cursor and has_more pair as the comment list answers.
  std::vector<VideoItem> videos;
  int64_t cursor = 0;
  bool has_more = false;
};
QZ_JSON(VideoListResponse, videos, cursor, has_more)

struct VideoPublishSummary {
  // PublishVideo decodes only share_id from the answer.
  std::string share_id;
};
QZ_JSON(VideoPublishSummary, share_id)

struct RecommendCountryShare {
  std::string country;
  double percentage = 0;
};
QZ_JSON(RecommendCountryShare, country, percentage)

struct RecommendedVideo {
  // recommendation_level is kept as a string label.
  std::string item_id, recommendation_level, embed_url, thumbnail_url, create_time;
  int64_t video_views = 0, likes = 0, comments = 0, shares = 0;
  // Uses RecommendCountryShare rather than VideoCountryPercentage, though both have country and
  // percentage.
  std::vector<RecommendCountryShare> audience_countries;
};
QZ_JSON(RecommendedVideo, item_id, recommendation_level, embed_url, thumbnail_url, create_time, video_views, likes,
        comments, shares, audience_countries)

struct VideoRecommendResponse {
  std::vector<RecommendedVideo> videos;
};
QZ_JSON(VideoRecommendResponse, videos)

struct VideoSettingsResponse {
  // privacy_level_options lists its values as strings; the three disabled flags default to false.
  std::vector<std::string> privacy_level_options;
  bool comment_disabled = false, duet_disabled = false, stitch_disabled = false;
  json::Int max_video_post_duration_sec;
};
QZ_JSON(VideoSettingsResponse, privacy_level_options, comment_disabled, duet_disabled, stitch_disabled,
        max_video_post_duration_sec)

Result<core::Query> BuildPublishStatusQuery(const PublishStatusRequest& req);
Result<core::Answer<PublishStatusResponse>> GetPublishStatus(const core::Client& c, const PublishStatusRequest& req);
Result<core::Query> BuildVideoListQuery(const VideoListRequest& req);
Result<core::Answer<VideoListResponse>> ListVideos(const core::Client& c, const VideoListRequest& req);
Result<core::Query> BuildVideoRecommendQuery(const VideoRecommendRequest& req);
Result<core::Answer<VideoRecommendResponse>> RecommendVideos(const core::Client& c, const VideoRecommendRequest& req);
Result<core::Query> BuildVideoSettingsQuery(const VideoSettingsRequest& req);
Result<core::Answer<VideoSettingsResponse>> GetVideoSettings(const core::Client& c, const VideoSettingsRequest& req);

// The publication's body rule: post_info counts as given whenever it is not null.
Status ValidateVideoPublishBody(std::string_view body);
// Checks the body again and posts it unchanged.
Result<core::Answer<VideoPublishSummary>> PublishVideo(const core::Client& c, std::string_view body);

// ---- post authorization for ads -----------------------------------------------------------

struct PostAuthorizeRequest {
  // authorization_days sits under kOmitEmpty, while business_id and item_id are always written.
  std::string business_id;
  std::string item_id;
  json::Int authorization_days;
  Status Validate() const;
};
QZ_JSON_FIELDS(PostAuthorizeRequest, QZ_JSON_KEY("business_id", business_id), QZ_JSON_KEY("item_id", item_id),
               QZ_JSON_KEY("authorization_days", authorization_days, json::kOmitEmpty))

struct PostAuthorizeDeleteRequest {
  // Plain QZ_JSON with the same two keys as the first two of PostAuthorizeRequest.
  std::string business_id;
  std::string item_id;
  Status Validate() const;
};
QZ_JSON(PostAuthorizeDeleteRequest, business_id, item_id)

struct PostAuthorizeSettingRequest {
  std::string business_id;
  std::string item_id;
  // is_ad_promotable is optional and under kOmitEmpty, so a setting body can carry it,
  // authorization_days, both or neither.
  std::optional<bool> is_ad_promotable;
  json::Int authorization_days;
  Status Validate() const;
};
QZ_JSON_FIELDS(PostAuthorizeSettingRequest, QZ_JSON_KEY("business_id", business_id), QZ_JSON_KEY("item_id", item_id),
               QZ_JSON_KEY("is_ad_promotable", is_ad_promotable, json::kOmitEmpty),
               QZ_JSON_KEY("authorization_days", authorization_days, json::kOmitEmpty))

struct PostAuthorizeStatusRequest {
  // Query inputs for GetPostAuthorizeStatus, built by BuildPostAuthorizeStatusQuery.
  std::string BusinessID;
  std::string ItemID;
};

struct PostAuthorizeResponse {
  // The extend and setting answers share these five fields; the status answer adds
  // auth_code_status.
  std::string item_id, auth_code, auth_code_start_time, auth_code_end_time;
  json::Int authorization_days;
};
QZ_JSON(PostAuthorizeResponse, item_id, auth_code, auth_code_start_time, auth_code_end_time, authorization_days)
struct PostAuthorizeSettingResponse {
  std::string item_id, auth_code, auth_code_start_time, auth_code_end_time;
  json::Int authorization_days;
};
QZ_JSON(PostAuthorizeSettingResponse, item_id, auth_code, auth_code_start_time, auth_code_end_time,
        authorization_days)
struct PostAuthorizeStatusResponse {
  std::string item_id, auth_code, auth_code_start_time, auth_code_end_time;
  json::Int authorization_days;
  // auth_code_status appears only in the status and delete answers.
  std::string auth_code_status;
};
QZ_JSON(PostAuthorizeStatusResponse, item_id, auth_code, auth_code_start_time, auth_code_end_time,
        authorization_days, auth_code_status)
struct PostAuthorizeDeleteResponse {
  // The delete answer reports only the item and its auth_code_status.
  std::string item_id, auth_code_status;
};
QZ_JSON(PostAuthorizeDeleteResponse, item_id, auth_code_status)

Result<core::Answer<PostAuthorizeResponse>> ExtendPostAuthorization(const core::Client& c,
                                                                    const PostAuthorizeRequest& req);
Result<core::Query> BuildPostAuthorizeStatusQuery(const PostAuthorizeStatusRequest& req);
Result<core::Answer<PostAuthorizeStatusResponse>> GetPostAuthorizeStatus(const core::Client& c,
                                                                         const PostAuthorizeStatusRequest& req);
Result<core::Answer<PostAuthorizeSettingResponse>> SetPostAuthorization(const core::Client& c,
                                                                        const PostAuthorizeSettingRequest& req);
Result<core::Answer<PostAuthorizeDeleteResponse>> DeletePostAuthorize(const core::Client& c,
                                                                      const PostAuthorizeDeleteRequest& req);

// Validate the request record, then post it and decode the answer.
template <class Resp, class Req>
Result<core::Answer<Resp>> postValidated(const core::Client& c, std::string_view path, const Req& req) {
  // Validation runs first, so a rejected record returns its Status and nothing is posted; Req
  // needs a Validate() and a JSON mapping for json::marshal.
  QZ_TRY(req.Validate());
  // decodeAnswer gets no DataPolicy here, unlike the blockedword calls, which pass WhenPresent.
  return core::decodeAnswer<Resp>(c.Post(path, json::marshal(req)));
}

}  // namespace qz::api::business
