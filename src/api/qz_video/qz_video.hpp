// Posts authorized for Flarix Ads (/qz_video/...): what an authorization code points to, applying
// it to an ad account, the account's authorized posts, and unbinding one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::qz_video {

// ---- requests ------------------------------------------------------------------------------

struct InfoRequest {
  // Both fields are required by BuildInfoQuery and become query parameters.
  std::string AdvertiserID;
  std::string AuthCode;
};

// Only AdvertiserID is required; ItemTypes, Keyword, Page and PageSize are optional filters, and
// Page and PageSize stay at 0 unless set.
struct ListRequest {
  std::string AdvertiserID;
  std::vector<std::string> ItemTypes;
  std::string Keyword;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// Validate checks advertiser_id and auth_code only; original_post_auth_code is never required.
struct AuthorizeRequest {
  std::string advertiser_id;
  std::string auth_code;
  std::string original_post_auth_code;  // left out when empty
  Status Validate() const;
};
// The first two keys are always written; only original_post_auth_code carries kOmitEmpty.
QZ_JSON_FIELDS(AuthorizeRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("auth_code", auth_code),
               QZ_JSON_KEY("original_post_auth_code", original_post_auth_code, json::kOmitEmpty))

struct UnbindRequest {
  // Both fields are written to JSON under their own names by QZ_JSON.
  std::string advertiser_id;
  std::string item_id;
  Status Validate() const;
};
QZ_JSON(UnbindRequest, advertiser_id, item_id)

// ---- answers -------------------------------------------------------------------------------

struct AuthInfo {
  // Times are kept as the strings the answer carries, and no parsing is done here.
  std::string auth_end_time, auth_start_time;
};
QZ_JSON(AuthInfo, auth_end_time, auth_start_time)

struct ItemAnchor {
  std::string id, title, status;
  std::vector<std::string> product_regions;
  std::string url, spu_id, spu_name, store_id;
};
QZ_JSON(ItemAnchor, id, title, status, product_regions, url, spu_id, spu_name, store_id)

struct CarouselImage {
  std::string image_url;
  int64_t image_height = 0, image_width = 0;
};
QZ_JSON(CarouselImage, image_url, image_height, image_width)

struct CarouselMusic {
  std::string music_url;
  int64_t music_duration = 0;
};
QZ_JSON(CarouselMusic, music_url, music_duration)

struct CarouselInfo {
  std::vector<CarouselImage> image_info;
  // The music track is optional, while image_info is a plain vector.
  std::optional<CarouselMusic> music_info;
};
QZ_JSON(CarouselInfo, image_info, music_info)

struct ItemInfo {
  // Shared by InfoResponse and ListItem, so a change here alters both answers.
  std::string auth_code, item_id, item_type, text, status, stitch_original_item_id, duet_original_item_id;
  bool is_multi_duet_stitch = false;
  std::vector<std::string> mentioned_item_ids;
  std::vector<ItemAnchor> anchor_list;
  // Optional nested record of images and an optional music track.
  std::optional<CarouselInfo> carousel_info;
};
QZ_JSON(ItemInfo, auth_code, item_id, item_type, text, status, stitch_original_item_id, duet_original_item_id,
        is_multi_duet_stitch, mentioned_item_ids, anchor_list, carousel_info)

struct UserInfo {
  // Also shared by InfoResponse and ListItem.
  std::string quazel_name, identity_id, identity_type;
};
QZ_JSON(UserInfo, quazel_name, identity_id, identity_type)

struct VideoInfo {
  // Numeric video fields start at 0; duration is the only floating-point one.
  int64_t bit_rate = 0;
  double duration = 0;  // seconds
  int64_t size = 0, width = 0, height = 0;
  std::string video_id, file_name, poster_url, preview_url, signature;
};
QZ_JSON(VideoInfo, bit_rate, duration, size, width, height, video_id, file_name, poster_url, preview_url, signature)

struct InfoResponse {
  // The info answer uses AuthInfo, while list entries use ListAuthInfo, which adds
  // invite_start_time and ad_auth_status.
  AuthInfo auth_info;
  ItemInfo item_info;
  UserInfo user_info;
  VideoInfo video_info;
};
QZ_JSON(InfoResponse, auth_info, item_info, user_info, video_info)

struct ListAuthInfo {
  std::string auth_start_time, auth_end_time, invite_start_time, ad_auth_status;
};
QZ_JSON(ListAuthInfo, auth_start_time, auth_end_time, invite_start_time, ad_auth_status)

struct ListItem {
  ItemInfo item_info;
  UserInfo user_info;
  VideoInfo video_info;
  ListAuthInfo auth_info;
};
QZ_JSON(ListItem, item_info, user_info, video_info, auth_info)

using PageInfo = core::PageInfo;

// page_info is optional and uses core::PageInfo through the alias above.
struct ListResponse {
  std::vector<ListItem> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListResponse, list, page_info)

struct AuthorizeResponse {};
struct UnbindResponse {};
// Both empty answers are registered under explicit names rather than with plain QZ_JSON_FIELDS.
QZ_JSON_NAMED_FIELDS(AuthorizeResponse, "qzvideo.AuthorizeResponse")
QZ_JSON_NAMED_FIELDS(UnbindResponse, "qzvideo.UnbindResponse")

// ---- endpoints -----------------------------------------------------------------------------

Result<core::Query> BuildInfoQuery(const InfoRequest& req);
// Sends the query from BuildInfoQuery as a GET.
Result<core::Answer<InfoResponse>> GetInfo(const core::Client& c, const InfoRequest& req);
// Posts the request as JSON after Validate.
Result<core::Answer<AuthorizeResponse>> Authorize(const core::Client& c, const AuthorizeRequest& req);
// Exposed beside ListPosts so the query can be built and checked without a client.
Result<core::Query> BuildListQuery(const ListRequest& req);
Result<core::Answer<ListResponse>> ListPosts(const core::Client& c, const ListRequest& req);
// Takes the advertiser_id and item_id of the post to unbind.
Result<core::Answer<UnbindResponse>> Unbind(const core::Client& c, const UnbindRequest& req);

}  // namespace qz::api::qz_video
