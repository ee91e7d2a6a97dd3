// Ad-publishing identities (/identity/...): listing, reading, creating and deleting them, and
// what an identity can promote (posts, native series, lives, music authorization).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::identity {

// The identity types; a BC_AUTH_QZ identity also travels with its Business Center id.
inline constexpr std::string_view kCustomizedUser = "CUSTOMIZED_USER";
inline constexpr std::string_view kAuthCode = "AUTH_CODE";
// kQZUser and kBCAuthQZ are the two values listed in nativeSeriesIdentityTypes.
inline constexpr std::string_view kQZUser = "QZ_USER";
inline constexpr std::string_view kBCAuthQZ = "BC_AUTH_QZ";

using PageInfo = core::PageInfo;

// "identity_authorized_bc_id is required when identity_type=BC_AUTH_QZ" for a BC_AUTH_QZ
// identity without its Business Center id (types compare exactly, letter case included).
Status checkBCPairing(std::string_view identityType, std::string_view bcID);

// ---- identity list / info ------------------------------------------------------------------

struct ListIdentitiesFiltering {
  // The sole filter of the identity list, nested in ListIdentitiesRequest::Filtering.
  std::string keyword;
};
QZ_JSON_OMITEMPTY(ListIdentitiesFiltering, keyword)

struct ListIdentitiesRequest {
  // Requests with capitalized members have no JSON mapping here; a matching Build*Query function
  // turns each one into query parameters.
  std::string AdvertiserID;
  std::string IdentityType;
  // Goes with IdentityType: checkBCPairing rejects a BC_AUTH_QZ type when this is empty.
  std::string IdentityAuthorizedBcID;
  // Optional, so an unset filter stays distinct from one that holds an empty keyword.
  std::optional<ListIdentitiesFiltering> Filtering;
  // Zero is the default for Page and PageSize when the caller sets neither.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// One identity in the list answer. It has the same members as IdentityInfo except the image key:
// profile_image here, profile_image_url there.
struct IdentityListItem {
  std::string identity_id, identity_type, identity_authorized_bc_id;
  bool ads_only_mode = false;
  std::string username, display_name, profile_image;
  bool is_gpppa = false, can_push_video = false, can_pull_video = false, can_use_live_ads = false,
       can_manage_message = false;
  std::string available_status;
};
QZ_JSON(IdentityListItem, identity_id, identity_type, identity_authorized_bc_id, ads_only_mode, username,
        display_name, profile_image, is_gpppa, can_push_video, can_pull_video, can_use_live_ads,
        can_manage_message, available_status)

struct ListIdentitiesResponse {
  std::vector<IdentityListItem> identity_list;
  // Paging state of the list, as the shared core::PageInfo.
  PageInfo page_info;
};
QZ_JSON(ListIdentitiesResponse, identity_list, page_info)

struct InfoRequest {
  // Names one identity by its id and type, plus its Business Center id for BC_AUTH_QZ.
  std::string AdvertiserID;
  std::string IdentityID;
  std::string IdentityType;
  std::string IdentityAuthorizedBcID;
};

struct IdentityInfo {
  std::string identity_id, identity_type, identity_authorized_bc_id;
  bool ads_only_mode = false;
  std::string username, display_name, profile_image_url;
  bool is_gpppa = false, can_push_video = false, can_pull_video = false, can_use_live_ads = false,
       can_manage_message = false;
  std::string available_status;
};
QZ_JSON(IdentityInfo, identity_id, identity_type, identity_authorized_bc_id, ads_only_mode, username, display_name,
        profile_image_url, is_gpppa, can_push_video, can_pull_video, can_use_live_ads, can_manage_message,
        available_status)

struct InfoResponse {
  // The answer nests the single identity under this key.
  IdentityInfo identity_info;
};
QZ_JSON(InfoResponse, identity_info)

Result<core::Query> BuildListQuery(const ListIdentitiesRequest& req);
// Each call here is declared next to a Build*Query partner that builds and checks the query
// without needing a client.
Result<core::Answer<ListIdentitiesResponse>> ListIdentities(const core::Client& c, const ListIdentitiesRequest& req);
Result<core::Query> BuildInfoQuery(const InfoRequest& req);
Result<core::Answer<InfoResponse>> GetInfo(const core::Client& c, const InfoRequest& req);

// ---- identity create / delete --------------------------------------------------------------

struct CreateRequest {
  // Create posts these members as they are through json::marshal, so the mapping below sets the
  // JSON keys.
  std::string advertiser_id;
  std::string display_name;
  std::string image_uri;  // left out when empty
  // Requires advertiser_id and display_name; image_uri is not checked.
  Status Validate() const;
};
// Explicit keys let image_uri alone carry kOmitEmpty.
QZ_JSON_FIELDS(CreateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("display_name", display_name),
               QZ_JSON_KEY("image_uri", image_uri, json::kOmitEmpty))

struct CreateResponse {
  std::string identity_id;
};
QZ_JSON(CreateResponse, identity_id)

struct DeleteRequest {
  // Delete posts these through json::marshal, and Validate requires all three.
  std::string advertiser_id;
  std::string identity_id;
  std::string identity_type;
  Status Validate() const;
};
QZ_JSON(DeleteRequest, advertiser_id, identity_id, identity_type)

struct DeleteResponse {};
// Maps no members; Delete decodes into it under DataPolicy::ObjectOrNull.
QZ_JSON_FIELDS(DeleteResponse)

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req);
Result<core::Answer<DeleteResponse>> Delete(const core::Client& c, const DeleteRequest& req);

// ---- identity video list / info ------------------------------------------------------------

struct ListVideosRequest {
  std::string AdvertiserID;
  std::string IdentityID;
  std::string IdentityType;
  std::string IdentityAuthorizedBcID;
  std::string ItemType;
  std::string Keyword;
  // Cursor is text here and in LiveGetRequest, but an integer in ListNativeSeriesRequest.
  std::string Cursor;
  int64_t Count = 0;
};

// Used by Video. AuthInfo below, used by VideoDetail, has the same members plus
// invite_start_time_stamp.
struct VideoAuthInfo {
  std::string ad_auth_status, auth_end_time, auth_start_time, invite_start_time;
};
QZ_JSON(VideoAuthInfo, ad_auth_status, auth_end_time, auth_start_time, invite_start_time)

struct VideoAnchor {
  // VideoAnchor and AnchorInfo share one shape; Video lists the first and VideoDetail the second.
  std::string anchor_id, title, status, url;
  std::vector<std::string> product_regions;
};
QZ_JSON(VideoAnchor, anchor_id, title, status, url, product_regions)

struct AnchorInfo {
  std::string anchor_id, title, status, url;
  std::vector<std::string> product_regions;
};
QZ_JSON(AnchorInfo, anchor_id, title, status, url, product_regions)

struct VideoInfo {
  int64_t bit_rate = 0;
  // duration is the only floating-point member. VideoFileInfo below has the same members and
  // serves VideoDetail.
  double duration = 0;
  int64_t size = 0, height = 0, width = 0;
  std::string poster_url, signature, url, format;
};
QZ_JSON(VideoInfo, bit_rate, duration, size, height, width, poster_url, signature, url, format)

struct VideoFileInfo {
  int64_t bit_rate = 0;
  double duration = 0;
  int64_t size = 0, height = 0, width = 0;
  std::string poster_url, signature, url, format;
};
QZ_JSON(VideoFileInfo, bit_rate, duration, size, height, width, poster_url, signature, url, format)

struct CarouselImage {
  std::string image_id, image_url;
  int64_t image_height = 0, image_width = 0;
};
QZ_JSON(CarouselImage, image_id, image_url, image_height, image_width)

struct CarouselMusic {
  std::string music_id, music_url;
  int64_t music_duration = 0;
};
QZ_JSON(CarouselMusic, music_id, music_url, music_duration)

struct CarouselInfo {
  std::vector<CarouselImage> image_info;
  // Optional, so a carousel that comes without music leaves it empty.
  std::optional<CarouselMusic> music_info;
};
QZ_JSON(CarouselInfo, image_info, music_info)

struct Video {
  std::string item_type, item_id, status, text;
  std::optional<VideoAuthInfo> auth_info;
  std::vector<VideoAnchor> anchor_list;
  std::optional<VideoInfo> video_info;
  std::optional<CarouselInfo> carousel_info;
};
QZ_JSON(Video, item_type, item_id, status, text, auth_info, anchor_list, video_info, carousel_info)

struct ListVideosResponse {
  std::string cursor;
  bool has_more = false;
  std::vector<Video> video_list;
};
QZ_JSON(ListVideosResponse, cursor, has_more, video_list)

struct VideoInfoRequest {
  std::string AdvertiserID;
  std::string IdentityID;
  std::string IdentityType;
  std::string IdentityAuthorizedBcID;
  // ItemID asks about one post and ItemIDs about several; video_detail and video_details in the
  // answer mirror the two.
  std::string ItemID;
  std::vector<std::string> ItemIDs;
  std::string ItemType;
};

struct AuthInfo {
  std::string ad_auth_status, auth_start_time, auth_end_time, invite_start_time_stamp, invite_start_time;
};
QZ_JSON(AuthInfo, ad_auth_status, auth_start_time, auth_end_time, invite_start_time_stamp, invite_start_time)

struct VideoDetail {
  std::string item_type, item_id, status, text;
  std::vector<AnchorInfo> anchor_list;
  std::optional<AuthInfo> auth_info;
  std::optional<VideoFileInfo> video_info;
  std::optional<CarouselInfo> carousel_info;
};
QZ_JSON(VideoDetail, item_type, item_id, status, text, anchor_list, auth_info, video_info, carousel_info)

struct VideoInfoResponse {
  std::optional<VideoDetail> video_detail;  // the answer for one item id
  std::vector<VideoDetail> video_details;   // the answer for a list of item ids
  // The posts of the answer: video_detail alone when present, else video_details.
  std::vector<VideoDetail> Items() const;
};
QZ_JSON(VideoInfoResponse, video_detail, video_details)

Result<core::Query> BuildListVideosQuery(const ListVideosRequest& req);
Result<core::Answer<ListVideosResponse>> ListVideos(const core::Client& c, const ListVideosRequest& req);
Result<core::Query> BuildVideoInfoQuery(const VideoInfoRequest& req);
Result<core::Answer<VideoInfoResponse>> GetVideoInfo(const core::Client& c, const VideoInfoRequest& req);

// ---- identity live get ---------------------------------------------------------------------

struct LiveGetRequest {
  std::string AdvertiserID;
  std::string IdentityID;
  // IdentityType and IdentityAuthorizedBcID pair up as in the other requests, with the BC_AUTH_QZ
  // rule of checkBCPairing.
  std::string IdentityType;
  std::string IdentityAuthorizedBcID;
  std::string Cursor;
};

struct LiveItem {
  // finish_timestamp is kept as a string, not a number.
  std::string live_id, finish_timestamp;
};
QZ_JSON(LiveItem, live_id, finish_timestamp)

struct LiveGetResponse {
  std::vector<LiveItem> live_list;
  std::string cursor;
  bool has_more = false;
};
QZ_JSON(LiveGetResponse, live_list, cursor, has_more)

Result<core::Query> BuildLiveGetQuery(const LiveGetRequest& req);
Result<core::Answer<LiveGetResponse>> GetLive(const core::Client& c, const LiveGetRequest& req);

// ---- identity native-series list -----------------------------------------------------------

// The only identity types the native-series endpoint takes.
inline constexpr std::string_view nativeSeriesIdentityTypes[] = {kQZUser, kBCAuthQZ};

struct ListNativeSeriesRequest {
  std::string AdvertiserID;
  std::string IdentityID;
  // The endpoint takes only the types in nativeSeriesIdentityTypes above: QZ_USER or BC_AUTH_QZ.
  std::string IdentityType;
  std::string IdentityAuthorizedBcID;
  // An integer cursor, unlike the text cursors of ListVideosRequest and LiveGetRequest; the
  // answer's cursor is an integer too.
  int64_t Cursor = 0;
  int64_t Count = 0;
};

struct NativeSeries {
  std::string native_series_id, native_series_name, native_series_cover_url;
  int64_t native_series_total_episode = 0;
  int64_t native_series_total_duration = 0;  // seconds
};
QZ_JSON(NativeSeries, native_series_id, native_series_name, native_series_cover_url, native_series_total_episode,
        native_series_total_duration)

struct ListNativeSeriesResponse {
  std::vector<NativeSeries> list;
  int64_t cursor = 0;
  bool has_more = false;
};
QZ_JSON(ListNativeSeriesResponse, list, cursor, has_more)

Result<core::Query> BuildNativeSeriesQuery(const ListNativeSeriesRequest& req);
Result<core::Answer<ListNativeSeriesResponse>> ListNativeSeries(const core::Client& c,
                                                                const ListNativeSeriesRequest& req);

// ---- identity music authorization ----------------------------------------------------------

struct MusicAuthorizationRequest {
  std::string AdvertiserID;
  std::string ItemID;
  std::string IdentityID;
  std::string IdentityType;
  std::string IdentityAuthorizedBcID;
  // Locations is a list of strings, and StartTime and EndTime stay text; this header does not
  // check them.
  std::vector<std::string> Locations;
  std::string StartTime;
  std::string EndTime;
};

// One authorization row: a music id with its credits, labels and authorization_type.
struct MusicAuthorizationRow {
  std::string music_id, author, title;
  std::vector<std::string> labels;
  std::string lyricist, composer, publisher, authorization_type;
};
QZ_JSON(MusicAuthorizationRow, music_id, author, title, labels, lyricist, composer, publisher, authorization_type)

struct MusicAuthorizationItem {
  // One entry per item_id, holding its music_status and the rows for that item.
  std::string item_id, music_status;
  std::vector<MusicAuthorizationRow> authorization_infos;
};
QZ_JSON(MusicAuthorizationItem, item_id, music_status, authorization_infos)

struct MusicAuthorizationResponse {
  std::vector<MusicAuthorizationItem> music_authorization;
};
QZ_JSON(MusicAuthorizationResponse, music_authorization)

Result<core::Query> BuildMusicAuthorizationQuery(const MusicAuthorizationRequest& req);
Result<core::Answer<MusicAuthorizationResponse>> GetMusicAuthorization(const core::Client& c,
                                                                       const MusicAuthorizationRequest& req);

}  // namespace qz::api::identity
