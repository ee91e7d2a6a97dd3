// Ads: reads (GET /ad/get/, GET /ad/review_info/) and Smart Creative materials (/ad/aco/...).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/api.hpp"

namespace qz::api::ad {

// ---- ad get -----------------------------------------------------------------------------

struct AdGetFilter {
  // Each filter list and text is named after its JSON key. The struct is written through
  // QZ_JSON_OMITEMPTY rather than QZ_JSON.
  std::vector<std::string> campaign_ids;
  std::vector<std::string> adgroup_ids;
  std::vector<std::string> ad_ids;
  std::vector<std::string> ad_ids_v2;
  std::vector<std::string> campaign_system_origins;
  std::vector<std::string> buying_types;
  std::string primary_status;
  std::string secondary_status;
  std::string objective_type;
  std::string optimization_goal;
  std::string creative_material_mode;
  std::string destination;
  std::string campaign_automation_type;
  // The two ends of a creation-time range. They are plain strings, and this code does not check
  // their format.
  std::string creation_filter_start_time;
  std::string creation_filter_end_time;
  std::string modified_after;
};
// Names all sixteen members of the struct, in declaration order.
QZ_JSON_OMITEMPTY(AdGetFilter, campaign_ids, adgroup_ids, ad_ids, ad_ids_v2, campaign_system_origins,
                  buying_types, primary_status, secondary_status, objective_type, optimization_goal,
                  creative_material_mode, destination, campaign_automation_type,
                  creation_filter_start_time, creation_filter_end_time, modified_after)

struct AdGetRequest {
  // These CamelCase fields have no QZ_JSON mapping. BuildAdGetQuery reads them into query
  // parameters and refuses an empty AdvertiserID.
  std::string AdvertiserID;
  // Fields and ExcludeFieldTypesInResponse are handed to QueryBuilder::list as they are, whether
  // empty or not.
  std::vector<std::string> Fields;
  std::vector<std::string> ExcludeFieldTypesInResponse;
  // Passed to q.filtering as the optional itself, set or not.
  std::optional<AdGetFilter> Filtering;
  // Zero is the default and passes BuildAdGetQuery. Negatives fail, and PageSize also fails above
  // 1000: a PageSize of 1000 passes, 1001 does not.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// One ad record as /ad/get/ lists it: every id, name, status and time as a string, plus two flags.
struct AdInfo {
  std::string advertiser_id, campaign_id, campaign_name, campaign_automation_type, campaign_system_origin,
      adgroup_id, adgroup_name, auvana_ad_id, ad_id, ad_id_v2, ad_name, ad_format, ad_text, call_to_action,
      call_to_action_id, card_id, landing_page_url, video_id, identity_id, identity_type, operation_status,
      secondary_status, create_time, modify_time;
  // Both flags default to false in a default-constructed record.
  bool is_aco = false;
  bool is_new_structure = false;
};
// Lists all twenty-six members in declaration order: twenty-four strings and the two flags.
QZ_JSON(AdInfo, advertiser_id, campaign_id, campaign_name, campaign_automation_type, campaign_system_origin,
        adgroup_id, adgroup_name, auvana_ad_id, ad_id, ad_id_v2, ad_name, ad_format, ad_text, call_to_action,
        call_to_action_id, card_id, landing_page_url, video_id, identity_id, identity_type, operation_status,
        secondary_status, create_time, modify_time, is_aco, is_new_structure)

using PageInfo = core::PageInfo;

struct AdGetResponse {
  std::vector<AdInfo> list;
  // Held as an optional, so an absent page_info stays distinct from a page of zeros.
  std::optional<PageInfo> page_info;
};
QZ_JSON(AdGetResponse, list, page_info)

Result<core::Query> BuildAdGetQuery(const AdGetRequest& req);
// Builds the query with BuildAdGetQuery, then sends it as a GET to /ad/get/ and decodes
// AdGetResponse.
Result<core::Answer<AdGetResponse>> GetAd(const core::Client& c, const AdGetRequest& req);

// ---- ad review-info ---------------------------------------------------------------------

struct ReviewInfoRequest {
  // Like AdGetRequest, these CamelCase request fields have no QZ_JSON mapping of their own.
  std::string AdvertiserID;
  std::vector<std::string> AdIDs;
  std::string Lang;
};

// Wraps a single media id; each of these one-field structs has its own JSON mapping.
struct ImageContent { std::string image_id; };
QZ_JSON(ImageContent, image_id)
struct VideoContent { std::string video_id; };
QZ_JSON(VideoContent, video_id)
struct CarouselMusicContent { std::string music_id; };
QZ_JSON(CarouselMusicContent, music_id)

struct ContentInfo {
  // The three media parts are optionals, so a record can carry any one of them alongside the text
  // and type strings.
  std::optional<ImageContent> image_content;
  std::optional<VideoContent> video_content;
  std::string text_content;
  std::string content_type;
  std::optional<CarouselMusicContent> carousel_music_content;
};
QZ_JSON(ContentInfo, image_content, video_content, text_content, content_type, carousel_music_content)

struct RejectInfo {
  // One rejection: a suggestion, its reasons, the ages, locations and placements it forbids, and
  // optionally the content that was judged.
  std::string suggestion;
  std::vector<std::string> reasons, forbidden_ages, forbidden_locations, forbidden_placements;
  std::optional<ContentInfo> content_info;
};
QZ_JSON(RejectInfo, suggestion, reasons, forbidden_ages, forbidden_locations, forbidden_placements, content_info)

struct ReviewInfo {
  std::string ad_id;
  bool is_approved = false;
  std::string review_status, appeal_status;
  std::vector<std::string> forbidden_placements, forbidden_ages, forbidden_locations, forbidden_operation_systems;
  // Kept as json::Any, so this struct does not fix its JSON type.
  json::Any last_audit_time;
  std::vector<RejectInfo> reject_info;
};
QZ_JSON(ReviewInfo, ad_id, is_approved, review_status, appeal_status, forbidden_placements, forbidden_ages,
        forbidden_locations, forbidden_operation_systems, last_audit_time, reject_info)

struct ReviewInfoResponse {
  // Keyed by string. std::map iterates in ascending string order, so a key "10" comes before "9".
  std::map<std::string, ReviewInfo> ad_review_map;
  // The review records, in the map's order.
  std::vector<ReviewInfo> Items() const;
};
QZ_JSON(ReviewInfoResponse, ad_review_map)

Result<core::Query> BuildReviewInfoQuery(const ReviewInfoRequest& req);
Result<core::Answer<ReviewInfoResponse>> GetReviewInfo(const core::Client& c, const ReviewInfoRequest& req);

// ---- ad aco (Smart Creative materials) --------------------------------------------------

struct ACOGetRequest {
  // BuildACOGetQuery requires AdvertiserID and AdgroupIDs to be non-empty;
  // ExcludeFieldTypesInResponse may stay empty.
  std::string AdvertiserID;
  std::vector<std::string> AdgroupIDs;
  std::vector<std::string> ExcludeFieldTypesInResponse;
};

struct ACOImageInfo { std::string web_uri, file_name; };
QZ_JSON(ACOImageInfo, web_uri, file_name)
struct ACOVideoInfo { std::string video_id, file_name; };
QZ_JSON(ACOVideoInfo, video_id, file_name)

struct ACOMediaInfo {
  // An item may hold several images but at most one video, because image_info is a list and
  // video_info an optional.
  std::vector<ACOImageInfo> image_info;
  std::optional<ACOVideoInfo> video_info;
  std::string aigc_disclosure_type, quazel_item_id, material_name, identity_id, identity_type;
};
QZ_JSON(ACOMediaInfo, image_info, video_info, aigc_disclosure_type, quazel_item_id, material_name, identity_id,
        identity_type)

struct ACOMediaInfoListItem {
  std::string material_id, material_operation_status;
  std::optional<ACOMediaInfo> media_info;
};
QZ_JSON(ACOMediaInfoListItem, material_id, material_operation_status, media_info)

struct ACOTitleListItem { std::string title, material_id, material_operation_status; };
// Each list item below holds one kind of material. Title and call-to-action items also carry a
// material_id and an operation status.
QZ_JSON(ACOTitleListItem, title, material_id, material_operation_status)
struct ACOCallToActionItem { std::string call_to_action, material_id, material_operation_status; };
QZ_JSON(ACOCallToActionItem, call_to_action, material_id, material_operation_status)
struct ACODeeplinkItem { std::string deeplink, deeplink_type; };
QZ_JSON(ACODeeplinkItem, deeplink, deeplink_type)
struct ACODisplayNameItem { std::string app_name, landing_page_name; };
QZ_JSON(ACODisplayNameItem, app_name, landing_page_name)
struct ACOAvatarIcon { std::string web_uri; };
QZ_JSON(ACOAvatarIcon, web_uri)
struct ACOAvatarIconItem { std::optional<ACOAvatarIcon> avatar_icon; };
// The icon is an optional nested object with its own web_uri, not a bare string.
QZ_JSON(ACOAvatarIconItem, avatar_icon)
struct ACOPageItem { std::string page_id; };
QZ_JSON(ACOPageItem, page_id)
struct ACOCardItem { std::string card_id; };
QZ_JSON(ACOCardItem, card_id)
struct ACOLandingPageItem { std::string landing_page_url; };
QZ_JSON(ACOLandingPageItem, landing_page_url)

struct ACOTrackingInfo {
  // Tracking URLs and offline event set ids are lists, while the pixel and app ids are single
  // strings.
  std::vector<std::string> impression_tracking_urls, click_tracking_urls;
  std::string tracking_pixel_id, tracking_app_id;
  std::vector<std::string> tracking_offline_event_set_ids;
};
QZ_JSON(ACOTrackingInfo, impression_tracking_urls, click_tracking_urls, tracking_pixel_id, tracking_app_id,
        tracking_offline_event_set_ids)

struct ACOCommonMaterial {
  std::string ad_name, call_to_action_id;
  // creative_authorized and is_smart_creative both default to false.
  bool creative_authorized = false;
  std::string playable_url, fallback_type;
  std::optional<ACOTrackingInfo> tracking_info;
  std::string identity_id, identity_type;
  bool is_smart_creative = false;
};
QZ_JSON(ACOCommonMaterial, ad_name, call_to_action_id, creative_authorized, playable_url, fallback_type,
        tracking_info, identity_id, identity_type, is_smart_creative)

struct ACOMaterial {
  // One ad group's Smart Creative materials: each vector member holds one kind of material, and
  // common_material is optional.
  std::string advertiser_id, adgroup_id;
  std::vector<ACOMediaInfoListItem> media_info_list;
  std::vector<ACOTitleListItem> title_list;
  std::vector<ACOCallToActionItem> call_to_action_list;
  std::vector<ACODeeplinkItem> deeplink_list;
  std::vector<ACODisplayNameItem> display_name_list;
  std::vector<ACOAvatarIconItem> avatar_icon_list;
  std::vector<ACOPageItem> page_list;
  std::vector<ACOCardItem> card_list;
  std::vector<ACOLandingPageItem> landing_page_urls;
  std::optional<ACOCommonMaterial> common_material;
};
QZ_JSON(ACOMaterial, advertiser_id, adgroup_id, media_info_list, title_list, call_to_action_list, deeplink_list,
        display_name_list, avatar_icon_list, page_list, card_list, landing_page_urls, common_material)

struct ACOGetResponse {
  std::vector<ACOMaterial> list;
};
QZ_JSON(ACOGetResponse, list)

// The answer of create and update: an echo of the request.
struct ACOSummary {
  // Holds only the ids, media and titles out of ACOMaterial's members, so no other material kind
  // is decoded from the echo.
  std::string advertiser_id, adgroup_id;
  std::vector<ACOMediaInfoListItem> media_info_list;
  std::vector<ACOTitleListItem> title_list;
};
QZ_JSON(ACOSummary, advertiser_id, adgroup_id, media_info_list, title_list)

// The endpoint spells the ad group key `ad_group_id`.
struct ACOMaterialStatusUpdateRequest {
  // UpdateACOMaterialStatus marshals this whole struct as the POST body, after
  // ValidateACOMaterialStatusUpdate has refused any empty member.
  std::string advertiser_id;
  std::string ad_group_id;
  std::vector<std::string> material_ids;
  std::string material_status;
};
QZ_JSON(ACOMaterialStatusUpdateRequest, advertiser_id, ad_group_id, material_ids, material_status)

struct ACOMaterialStatusUpdateResponse {
  // Echoes the group, the materials and the status, using the same ad_group_id key as the request.
  std::string ad_group_id;
  std::vector<std::string> material_ids;
  std::string material_status;
};
QZ_JSON(ACOMaterialStatusUpdateResponse, ad_group_id, material_ids, material_status)

inline constexpr std::string_view acoCreateRequiredFields[] = {"advertiser_id", "adgroup_id",
                                                                     "media_info_list"};
// validateBodyHasFields checks a raw body for these keys: an update needs the two ids, and a
// create also needs media_info_list.
inline constexpr std::string_view acoUpdateRequiredFields[] = {"advertiser_id", "adgroup_id"};

// Refuses an empty AdvertiserID or AdgroupIDs before any query parameter is set.
Result<core::Query> BuildACOGetQuery(const ACOGetRequest& req);
Result<core::Answer<ACOGetResponse>> GetACO(const core::Client& c, const ACOGetRequest& req);
// Each checks a raw JSON body against its own required-field list.
Status ValidateACOCreateBody(std::string_view body);
Status ValidateACOUpdateBody(std::string_view body);
// Check the merged body and post it unchanged.
Result<core::Answer<ACOSummary>> CreateACO(const core::Client& c, std::string_view body);
// Works like CreateACO, but against acoUpdateRequiredFields and /ad/aco/update/.
Result<core::Answer<ACOSummary>> UpdateACO(const core::Client& c, std::string_view body);
// Checks the four members for emptiness in declaration order; it does not judge the status value.
Status ValidateACOMaterialStatusUpdate(const ACOMaterialStatusUpdateRequest& req);
Result<core::Answer<ACOMaterialStatusUpdateResponse>> UpdateACOMaterialStatus(
    const core::Client& c, const ACOMaterialStatusUpdateRequest& req);

}  // namespace qz::api::ad
