// Trend discovery: popular hashtags for an advertiser (/discovery/...), and popular music and
// search keywords for a business account (/discovery/cml/..., /discovery/trending/...).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::discovery {

// ---- records ------------------------------------------------------------------------------

struct TrendingHistoryEntry {
  // One day of a trend: the rank is kept as a string, while daily views are an int64.
  std::string date, rank_position_daily;
  int64_t views_daily = 0;
};
QZ_JSON(TrendingHistoryEntry, date, rank_position_daily, views_daily)

struct TrendingHashtag {
  // Rank position and rank change are strings. Views and posts are int64, and each count comes
  // both as a plain field and as a _global_lifetime field.
  std::string hashtag_id, hashtag_name, rank_position, rank_change;
  int64_t views = 0, views_global_lifetime = 0, posts = 0, posts_global_lifetime = 0;
  // Country codes as strings, in the order the answer lists them.
  std::vector<std::string> top_country_list;
  // The same TrendingHistoryEntry type is used by hashtag detail and by music tracks.
  std::vector<TrendingHistoryEntry> trending_history;
};
QZ_JSON(TrendingHashtag, hashtag_id, hashtag_name, rank_position, rank_change, views, views_global_lifetime, posts,
        posts_global_lifetime, top_country_list, trending_history)

struct TrendingListFilter {
  // All three filter values are strings; date_range is not parsed here.
  std::string date_range, country_code, category_name;
};
QZ_JSON(TrendingListFilter, date_range, country_code, category_name)

struct TrendingListResponse {
  std::vector<TrendingHashtag> list;
  // An optional block with the same three string filters that TrendingListRequest can carry.
  std::optional<TrendingListFilter> filter_info;
};
QZ_JSON(TrendingListResponse, list, filter_info)

struct AudienceAge {
  std::string age;
  // The share of the audience in this age group, as a double.
  double percentage = 0;
};
QZ_JSON(AudienceAge, age, percentage)

struct AudienceInsights {
  std::vector<AudienceAge> audience_ages;
};
QZ_JSON(AudienceInsights, audience_ages)

struct DetailResponse {
  // Carries the same hashtag counts as TrendingHashtag, plus a status and optional audience
  // insights, but no rank fields.
  std::string hashtag_id, hashtag_name;
  int64_t views = 0, views_global_lifetime = 0, posts = 0, posts_global_lifetime = 0;
  std::vector<std::string> top_country_list;
  std::string hashtag_status;
  std::vector<TrendingHistoryEntry> trending_history;
  std::optional<AudienceInsights> audience_insights;
};
QZ_JSON(DetailResponse, hashtag_id, hashtag_name, views, views_global_lifetime, posts, posts_global_lifetime,
        top_country_list, hashtag_status, trending_history, audience_insights)

struct TrendingVideo {
  // A video is identified by its ID together with two URLs.
  std::string video_id, embed_url, share_url;
};
QZ_JSON(TrendingVideo, video_id, embed_url, share_url)

struct HashtagVideoBucket {
  std::string hashtag_id, hashtag_name;
  // Groups the top videos under the hashtag they belong to.
  std::vector<TrendingVideo> top_video_list;
};
QZ_JSON(HashtagVideoBucket, hashtag_id, hashtag_name, top_video_list)

struct VideoListResponse {
  std::vector<HashtagVideoBucket> list;
};
QZ_JSON(VideoListResponse, list)

struct SongClipInfo {
  std::string preview_url;
  // Duration uses json::Int with a default of 0, unlike the int64_t counts elsewhere in this file.
  json::Int duration = 0;
  std::string song_clip_id;
};
QZ_JSON(SongClipInfo, preview_url, duration, song_clip_id)

struct CMLTrack {
  std::string commercial_music_id, commercial_music_name;
  json::Int duration = 0;
  std::string thumbnail_url, artist, preview_url;
  std::vector<std::string> genres;
  std::string rank_position;
  std::vector<TrendingHistoryEntry> trending_history;
  // Both clips are optional and decode into the same SongClipInfo shape.
  std::optional<SongClipInfo> full_duration_song_clip, trending_song_clip;
};
QZ_JSON(CMLTrack, commercial_music_id, commercial_music_name, duration, thumbnail_url, artist, preview_url, genres,
        rank_position, trending_history, full_duration_song_clip, trending_song_clip)

struct CMLTrendingListResponse {
  std::vector<CMLTrack> list;
};
QZ_JSON(CMLTrendingListResponse, list)

struct CMLVideoListResponse {
  // Names the track the videos belong to, then lists the videos.
  std::string commercial_music_id, commercial_music_name;
  std::vector<TrendingVideo> top_video_list;
};
QZ_JSON(CMLVideoListResponse, commercial_music_id, commercial_music_name, top_video_list)

struct TrendingSearchResponse {
  // Has the same shape as TrendingSearchKeywordResponse but is kept as its own type, so each
  // endpoint's answer has a distinct type.
  std::vector<std::string> search_keywords;
};
QZ_JSON(TrendingSearchResponse, search_keywords)

struct TrendingSearchKeywordResponse {
  std::vector<std::string> search_keywords;
};
QZ_JSON(TrendingSearchKeywordResponse, search_keywords)

// ---- requests -----------------------------------------------------------------------------

struct TrendingListRequest {
  // These request fields have no JSON mapping; they reach the server only as query parameters
  // built by the matching Build...Query function.
  std::string AdvertiserID, DiscoveryType, CountryCode, CategoryName, DateRange;
};
struct DetailRequest {
  // BuildDetailQuery requires all five fields.
  std::string AdvertiserID, DiscoveryType, HashtagID, CountryCode, DateRange;
};
struct VideoListRequest {
  std::string AdvertiserID, DiscoveryType;
  // Several hashtag IDs can be asked for in one call.
  std::vector<std::string> HashtagIDs;
  std::string CountryCode, DateRange;
};
struct CMLTrendingListRequest {
  // Only BusinessID is required; the other three are optional filters.
  std::string BusinessID, Genre, CountryCode, DateRange;
};
struct CMLVideoListRequest {
  // BusinessID and CommercialMusicID are required, and CountryCode is optional.
  std::string BusinessID, CommercialMusicID, CountryCode;
};
struct TrendingSearchKeywordRequest {
  std::string BusinessID, Query;
  // Unset, true and false are three distinct states; std::nullopt is not the same as false.
  std::optional<bool> IsPersonalized;
};

Result<core::Query> BuildTrendingListQuery(const TrendingListRequest& req);
Result<core::Answer<TrendingListResponse>> GetTrendingList(const core::Client& c, const TrendingListRequest& req);

Result<core::Query> BuildDetailQuery(const DetailRequest& req);
Result<core::Answer<DetailResponse>> GetDetail(const core::Client& c, const DetailRequest& req);

Result<core::Query> BuildVideoListQuery(const VideoListRequest& req);
Result<core::Answer<VideoListResponse>> GetVideoList(const core::Client& c, const VideoListRequest& req);

Result<core::Query> BuildCMLTrendingListQuery(const CMLTrendingListRequest& req);
Result<core::Answer<CMLTrendingListResponse>> GetCMLTrendingList(const core::Client& c,
                                                                 const CMLTrendingListRequest& req);

Result<core::Query> BuildCMLVideoListQuery(const CMLVideoListRequest& req);
Result<core::Answer<CMLVideoListResponse>> GetCMLVideoList(const core::Client& c, const CMLVideoListRequest& req);

// is_personalized is sent only when given.
Result<core::Answer<TrendingSearchResponse>> GetTrendingSearch(const core::Client& c, std::string_view businessID,
                                                               std::optional<bool> isPersonalized);

// Unlike GetTrendingSearch, which takes the business ID and the flag as plain arguments, this
// variant builds its query from a request struct.
Result<core::Query> BuildTrendingSearchKeywordQuery(const TrendingSearchKeywordRequest& req);
Result<core::Answer<TrendingSearchKeywordResponse>> GetTrendingSearchKeyword(const core::Client& c,
                                                                             const TrendingSearchKeywordRequest& req);

}  // namespace qz::api::discovery
