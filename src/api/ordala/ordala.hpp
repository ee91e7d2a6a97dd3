// Ordala shop-revenue campaigns, account level: bid recommendations, the campaign list and
// report, store and identity lookups, the shop's exclusive authorization, and the posts and
// product anchors such campaigns use (everything under /ordala/).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::ordala {

using PageInfo = core::PageInfo;

// ---- bid recommend ----------------------------------------------------------------------

struct BidRecommendRequest {
  // These four are required; BuildBidRecommendQuery rejects the request when any of them is empty.
  std::string AdvertiserID, StoreID, ShoppingAdsType, OptimizationGoal;
  // Optional; passed to the query as a list.
  std::vector<std::string> ItemGroupIDs;
  // Optional; passed to the query as text.
  std::string IdentityID;
};

struct BidRecommendResponse {
  double roas_bid = 0;
  double budget = 0;
};
QZ_JSON(BidRecommendResponse, roas_bid, budget)

Result<core::Query> BuildBidRecommendQuery(const BidRecommendRequest& req);
// Runs BuildBidRecommendQuery first and returns its error without sending anything when a required
// field is empty.
Result<core::Answer<BidRecommendResponse>> RecommendBid(const core::Client& c, const BidRecommendRequest& req);

// ---- campaign get -----------------------------------------------------------------------

struct CampaignFilter {
  std::vector<std::string> ordala_promotion_types;  // always written
  // The remaining filter keys are left out of the JSON when empty, so a filter naming only
  // promotion types serializes to that single key.
  std::vector<std::string> store_ids, campaign_ids;
  std::string campaign_name, primary_status, creation_filter_start_time, creation_filter_end_time;
};
QZ_JSON_FIELDS(CampaignFilter, QZ_JSON_KEY("ordala_promotion_types", ordala_promotion_types),
               QZ_JSON_KEY("store_ids", store_ids, json::kOmitEmpty),
               QZ_JSON_KEY("campaign_ids", campaign_ids, json::kOmitEmpty),
               QZ_JSON_KEY("campaign_name", campaign_name, json::kOmitEmpty),
               QZ_JSON_KEY("primary_status", primary_status, json::kOmitEmpty),
               QZ_JSON_KEY("creation_filter_start_time", creation_filter_start_time, json::kOmitEmpty),
               QZ_JSON_KEY("creation_filter_end_time", creation_filter_end_time, json::kOmitEmpty))

struct CampaignGetRequest {
  std::string AdvertiserID;
  // Names of the fields to return, passed as a list.
  std::vector<std::string> Fields;
  // Optional in type, but BuildCampaignGetQuery fails when it is absent or has no promotion types.
  std::optional<CampaignFilter> Filtering;
  // Page and page size default to 0 and go through the query builder's positive setter.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct OrdalaCampaign {
  std::string advertiser_id, campaign_id, campaign_name, operation_status, create_time, modify_time, objective_type,
      secondary_status, roi_protection_compensation_status;
};
QZ_JSON(OrdalaCampaign, advertiser_id, campaign_id, campaign_name, operation_status, create_time, modify_time,
        objective_type, secondary_status, roi_protection_compensation_status)

struct CampaignGetResponse {
  std::vector<OrdalaCampaign> list;
  // Held as optional, so a missing paging block can be told apart from a zero one.
  std::optional<PageInfo> page_info;
};
QZ_JSON(CampaignGetResponse, list, page_info)

Result<core::Query> BuildCampaignGetQuery(const CampaignGetRequest& req);
Result<core::Answer<CampaignGetResponse>> GetCampaign(const core::Client& c, const CampaignGetRequest& req);

// ---- report get -------------------------------------------------------------------------

struct ReportFilter {
  std::vector<std::string> ordala_promotion_types, campaign_ids;
  std::string campaign_name;
  std::vector<std::string> campaign_statuses, item_group_ids, creative_types, creative_delivery_statuses;
  std::string search_word;
  std::vector<std::string> room_ids;
};
QZ_JSON_OMITEMPTY(ReportFilter, ordala_promotion_types, campaign_ids, campaign_name, campaign_statuses,
                  item_group_ids, creative_types, creative_delivery_statuses, search_word, room_ids)

struct ReportRequest {
  std::string AdvertiserID;
  std::vector<std::string> StoreIDs;
  // Dates are plain strings; nothing declared here checks their format.
  std::string StartDate, EndDate;
  std::vector<std::string> Metrics, Dimensions;
  // Optional, so leaving it unset is distinct from asking for false.
  std::optional<bool> EnableTotalMetrics;
  // Optional; when unset, no filter object is given.
  std::optional<ReportFilter> Filtering;
  std::string SortField, SortType;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

using AnyMap = std::map<std::string, json::Any>;

struct ReportListItem {
  // Dimension and metric names depend on the requested report, so both are kept as maps from key
  // to an untyped JSON value rather than fixed fields.
  AnyMap dimensions, metrics;
};
QZ_JSON(ReportListItem, dimensions, metrics)

struct ReportGetResponse {
  // Totals use the same untyped map as each list item.
  AnyMap total_metrics;
  std::vector<ReportListItem> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(ReportGetResponse, total_metrics, list, page_info)

Result<core::Query> BuildReportGetQuery(const ReportRequest& req);
Result<core::Answer<ReportGetResponse>> GetReport(const core::Client& c, const ReportRequest& req);

// ---- exclusive authorization ------------------------------------------------------------

struct ExclusiveAuthorizationCreateRequest {
  // All three IDs are always written to the body, and Validate requires each of them to be
  // non-empty.
  std::string store_id, store_authorized_bc_id, advertiser_id;
  Status Validate() const;
};
QZ_JSON(ExclusiveAuthorizationCreateRequest, store_id, store_authorized_bc_id, advertiser_id)

struct ExclusiveAuthorizationCreateResponse {};
// The reply type has no fields and the macro is given only a qualified name. The create call
// decodes it with the ObjectOrNull policy.
QZ_JSON_NAMED_FIELDS(ExclusiveAuthorizationCreateResponse, "ordala.ExclusiveAuthorizationCreateResponse")

Result<core::Answer<ExclusiveAuthorizationCreateResponse>> CreateExclusiveAuthorization(
    const core::Client& c, const ExclusiveAuthorizationCreateRequest& req);

struct ExclusiveAuthorizationGetResponse {
  // Every field is a string, including the status values.
  std::string store_id, advertiser_id, authorization_status, advertiser_name, advertiser_status, identity_id;
};
QZ_JSON(ExclusiveAuthorizationGetResponse, store_id, advertiser_id, authorization_status, advertiser_name,
        advertiser_status, identity_id)

Result<core::Query> BuildExclusiveAuthorizationGetQuery(std::string_view storeID, std::string_view bcID,
                                                        std::string_view advertiserID);
// Arguments follow BuildExclusiveAuthorizationGetQuery's order: store, BC ID, advertiser.
Result<core::Answer<ExclusiveAuthorizationGetResponse>> GetExclusiveAuthorization(const core::Client& c,
                                                                                  std::string_view storeID,
                                                                                  std::string_view bcID,
                                                                                  std::string_view advertiserID);

// ---- identity get -----------------------------------------------------------------------

struct OrdalaIdentity {
  std::string identity_id, identity_type, identity_authorized_bc_id, identity_authorized_shop_id, store_id,
      profile_image, display_name, user_name;
  // These flags default to false. is_running_custom_shop_ads also appears in the shop ad usage
  // check reply.
  bool is_running_custom_shop_ads = false;
  // Availability is reported separately for product and live campaigns.
  bool product_ordala_available = false;
  bool live_ordala_available = false;
  std::string unavailable_reason;
};
QZ_JSON(OrdalaIdentity, identity_id, identity_type, identity_authorized_bc_id, identity_authorized_shop_id, store_id,
        profile_image, display_name, user_name, is_running_custom_shop_ads, product_ordala_available,
        live_ordala_available, unavailable_reason)

struct IdentityGetResponse {
  std::vector<OrdalaIdentity> identity_list;
};
QZ_JSON(IdentityGetResponse, identity_list)

Result<core::Query> BuildIdentityGetQuery(std::string_view advertiserID, std::string_view storeID,
                                          std::string_view bcID);
// Takes the advertiser first, then store and BC ID, unlike the exclusive authorization lookup.
Result<core::Answer<IdentityGetResponse>> GetIdentity(const core::Client& c, std::string_view advertiserID,
                                                      std::string_view storeID, std::string_view bcID);

// ---- occupied custom shop ads -----------------------------------------------------------

struct OccupiedCustomShopAd {
  // Identifies an existing ad down to ad level, with its creation time as a string.
  std::string advertiser_id, campaign_id, adgroup_id, ad_id, create_time;
};
QZ_JSON(OccupiedCustomShopAd, advertiser_id, campaign_id, adgroup_id, ad_id, create_time)

struct OccupiedCustomShopAdsListResponse {
  std::vector<OccupiedCustomShopAd> occupied_custom_shop_ads;
};
QZ_JSON(OccupiedCustomShopAdsListResponse, occupied_custom_shop_ads)

Result<core::Query> BuildOccupiedCustomShopAdsListQuery(std::string_view advertiserID, std::string_view storeID,
                                                        std::string_view assetType,
                                                        const std::vector<std::string>& assetIDs);
// Each argument is checked only for emptiness before the request is made.
Result<core::Answer<OccupiedCustomShopAdsListResponse>> ListOccupiedCustomShopAds(
    const core::Client& c, std::string_view advertiserID, std::string_view storeID, std::string_view assetType,
    const std::vector<std::string>& assetIDs);

// ---- store list / shop ad usage check ---------------------------------------------------

struct StoreAuthorizedBcInfo {
  // Details of the store's authorizing BC, nested inside OrdalaStore.
  std::string bc_id, bc_profile_image, bc_name, user_role;
};
QZ_JSON(StoreAuthorizedBcInfo, bc_id, bc_profile_image, bc_name, user_role)

struct ExclusiveAuthorizedAdvertiser {
  // Nested in OrdalaStore as the advertiser holding the store's exclusive authorization.
  std::string advertiser_id, advertiser_name, advertiser_status;
};
QZ_JSON(ExclusiveAuthorizedAdvertiser, advertiser_id, advertiser_name, advertiser_status)

struct OrdalaStore {
  std::string store_id, store_name, store_code, store_status, store_role;
  // Both flags default to false.
  bool is_ordala_available = false;
  bool is_owner_bc = false;
  std::string store_authorized_bc_id;
  // Optional, so a store entry without this nested block still has a defined state.
  std::optional<StoreAuthorizedBcInfo> store_authorized_bc_info;
  std::string thumbnail_url;
  std::vector<std::string> targeting_region_codes;
  // Optional for the same reason as store_authorized_bc_info.
  std::optional<ExclusiveAuthorizedAdvertiser> exclusive_authorized_advertiser_info;
};
QZ_JSON(OrdalaStore, store_id, store_name, store_code, store_status, store_role, is_ordala_available, is_owner_bc,
        store_authorized_bc_id, store_authorized_bc_info, thumbnail_url, targeting_region_codes,
        exclusive_authorized_advertiser_info)

struct StoreListResponse {
  std::vector<OrdalaStore> store_list;
};
QZ_JSON(StoreListResponse, store_list)

Result<core::Query> BuildStoreListQuery(std::string_view advertiserID);
Result<core::Answer<StoreListResponse>> ListStore(const core::Client& c, std::string_view advertiserID);

// Reply of the shop ad usage check. is_running_custom_shop_ads has the same name as the flag on
// OrdalaIdentity.
struct ShopAdUsageCheckResponse {
  bool promote_all_products_allowed = false;
  bool is_running_custom_shop_ads = false;
};
QZ_JSON(ShopAdUsageCheckResponse, promote_all_products_allowed, is_running_custom_shop_ads)

Result<core::Query> BuildShopAdUsageCheckQuery(std::string_view advertiserID, std::string_view storeID);
Result<core::Answer<ShopAdUsageCheckResponse>> CheckShopAdUsage(const core::Client& c, std::string_view advertiserID,
                                                                std::string_view storeID);

// ---- posts and anchors ------------------------------------------------------------------

// The identity a user gives as JSON: identity_id and identity_type always written, the rest
// left out when empty; other keys of the user's JSON are dropped. Each endpoint names its own.
struct IdentityRef {
  std::string identity_id, identity_type, identity_authorized_bc_id, identity_authorized_shop_id, store_id;
};
QZ_JSON_FIELDS(IdentityRef, QZ_JSON_KEY("identity_id", identity_id), QZ_JSON_KEY("identity_type", identity_type),
               QZ_JSON_KEY("identity_authorized_bc_id", identity_authorized_bc_id, json::kOmitEmpty),
               QZ_JSON_KEY("identity_authorized_shop_id", identity_authorized_shop_id, json::kOmitEmpty),
               QZ_JSON_KEY("store_id", store_id, json::kOmitEmpty))
template <core::RecordName Name>
struct NamedIdentityRef : IdentityRef {};
// Each alias below is a distinct type with IdentityRef's fields, so each endpoint's identity
// carries its own JSON name. qz_json_name returns the template's string argument at compile time.
template <core::RecordName Name>
constexpr std::string_view qz_json_name(std::type_identity<NamedIdentityRef<Name>>) {
  return Name.view();
}
// The field mapping is borrowed from IdentityRef. The null pointer of base type serves only to
// pick IdentityRef's overload.
template <core::RecordName Name>
constexpr auto qz_json_fields(const NamedIdentityRef<Name>*) {
  return qz_json_fields(static_cast<const IdentityRef*>(nullptr));
}
using CustomAnchorVideoListGetIdentity = NamedIdentityRef<"CustomAnchorVideoListGetIdentity">;
using CustomAnchorVideoCreateIdentity = NamedIdentityRef<"CustomAnchorVideoCreateIdentity">;
using LegacyCustomAnchorVideoIdentity = NamedIdentityRef<"LegacyCustomAnchorVideoIdentity">;
using VideoGetIdentity = NamedIdentityRef<"VideoGetIdentity">;

// Identity as returned inside a video item. Beyond IdentityRef's fields it adds profile_image,
// display_name and user_name.
struct VideoIdentityInfo {
  std::string identity_id, identity_type, identity_authorized_bc_id, identity_authorized_shop_id, store_id,
      profile_image, display_name, user_name;
};
QZ_JSON(VideoIdentityInfo, identity_id, identity_type, identity_authorized_bc_id, identity_authorized_shop_id,
        store_id, profile_image, display_name, user_name)

struct VideoInfoBlock {
  std::string video_id, video_cover_url, preview_url;
  // Dimensions, bit rate, size and fps are integers; duration alone is a double.
  int64_t height = 0, width = 0, bit_rate = 0;
  double duration = 0;
  int64_t size = 0;
  std::string signature, format, definition;
  int64_t fps = 0;
};
QZ_JSON(VideoInfoBlock, video_id, video_cover_url, preview_url, height, width, bit_rate, duration, size, signature,
        format, definition, fps)

struct VideoItem {
  std::string item_id, text;
  // A post can carry several SPU IDs.
  std::vector<std::string> spu_id_list;
  bool can_change_anchor = false;
  // Held by value rather than optional, so every decoded video item has an identity block,
  // possibly empty.
  VideoIdentityInfo identity_info;
  VideoInfoBlock video_info;
};
QZ_JSON(VideoItem, item_id, text, spu_id_list, can_change_anchor, identity_info, video_info)

// custom_anchor_video_list get
struct CustomAnchorVideoListGetRequest {
  // These four are always written and are the ones Validate requires; the fields after them are
  // left out when empty.
  std::string advertiser_id, store_id, store_authorized_bc_id, creative_source;
  std::vector<std::string> spu_id_list;
  std::string sort_field, sort_type, keyword;
  // Optional, so unset is distinct from false.
  std::optional<bool> need_auth_code_video;
  // Uses the named identity type specific to this endpoint.
  std::vector<CustomAnchorVideoListGetIdentity> identity_list;
  std::string campaign_id;
  // Page fields default to 0 and are left out of the body when empty.
  int64_t page = 0;
  int64_t page_size = 0;
  // Checks the four required fields in declaration order and returns the first empty one.
  Status Validate() const;
};
QZ_JSON_FIELDS(CustomAnchorVideoListGetRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("store_id", store_id), QZ_JSON_KEY("store_authorized_bc_id", store_authorized_bc_id),
               QZ_JSON_KEY("creative_source", creative_source),
               QZ_JSON_KEY("spu_id_list", spu_id_list, json::kOmitEmpty),
               QZ_JSON_KEY("sort_field", sort_field, json::kOmitEmpty),
               QZ_JSON_KEY("sort_type", sort_type, json::kOmitEmpty),
               QZ_JSON_KEY("keyword", keyword, json::kOmitEmpty),
               QZ_JSON_KEY("need_auth_code_video", need_auth_code_video, json::kOmitEmpty),
               QZ_JSON_KEY("identity_list", identity_list, json::kOmitEmpty),
               QZ_JSON_KEY("campaign_id", campaign_id, json::kOmitEmpty), QZ_JSON_KEY("page", page, json::kOmitEmpty),
               QZ_JSON_KEY("page_size", page_size, json::kOmitEmpty))

struct CustomAnchorVideoListGetResponse {
  std::vector<VideoItem> item_list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(CustomAnchorVideoListGetResponse, item_list, page_info)

Result<core::Answer<CustomAnchorVideoListGetResponse>> GetCustomAnchorVideoList(
    const core::Client& c, const CustomAnchorVideoListGetRequest& req);

// custom_anchor_video_list create
struct CustomAnchorVideoCreateItem {
  std::string item_id;
  // Uses the create-specific named identity type.
  CustomAnchorVideoCreateIdentity identity_info;
  std::vector<std::string> spu_id_list;
};
QZ_JSON(CustomAnchorVideoCreateItem, item_id, identity_info, spu_id_list)

struct CustomAnchorVideoListCreateRequest {
  std::string advertiser_id, store_id, store_authorized_bc_id;
  // All four fields are always written; Validate requires this list to be non-empty.
  std::vector<CustomAnchorVideoCreateItem> custom_anchor_video_list;
  Status Validate() const;
};
QZ_JSON(CustomAnchorVideoListCreateRequest, advertiser_id, store_id, store_authorized_bc_id, custom_anchor_video_list)

struct CustomAnchorVideoCreateFailure {
  std::string item_id;
  CustomAnchorVideoCreateIdentity identity_info;
  std::vector<std::string> spu_id_list;
  // Adds the refusal details to the same fields CustomAnchorVideoCreateItem carries.
  std::string reason, error_message;
};
QZ_JSON(CustomAnchorVideoCreateFailure, item_id, identity_info, spu_id_list, reason, error_message)

struct CustomAnchorVideoListCreateResponse {
  std::vector<CustomAnchorVideoCreateFailure> failure_list;
};
QZ_JSON(CustomAnchorVideoListCreateResponse, failure_list)

Result<core::Answer<CustomAnchorVideoListCreateResponse>> CreateCustomAnchorVideoList(
    const core::Client& c, const CustomAnchorVideoListCreateRequest& req);

// custom_anchor_video_list delete
struct CustomAnchorVideoDeleteItem {
  std::string item_id;
  std::vector<std::string> spu_id_list;
};
QZ_JSON(CustomAnchorVideoDeleteItem, item_id, spu_id_list)

struct CustomAnchorVideoListDeleteRequest {
  std::string advertiser_id, store_id, store_authorized_bc_id;
  std::vector<CustomAnchorVideoDeleteItem> custom_anchor_video_list;
  // Optional and left out of the body when empty, while the list is always written.
  std::string campaign_id;
  Status Validate() const;
};
QZ_JSON_FIELDS(CustomAnchorVideoListDeleteRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("store_id", store_id), QZ_JSON_KEY("store_authorized_bc_id", store_authorized_bc_id),
               QZ_JSON_KEY("custom_anchor_video_list", custom_anchor_video_list),
               QZ_JSON_KEY("campaign_id", campaign_id, json::kOmitEmpty))

struct CustomAnchorVideoListDeleteResponse {};
QZ_JSON_NAMED_FIELDS(CustomAnchorVideoListDeleteResponse, "ordala.CustomAnchorVideoListDeleteResponse")

Result<core::Answer<CustomAnchorVideoListDeleteResponse>> DeleteCustomAnchorVideoList(
    const core::Client& c, const CustomAnchorVideoListDeleteRequest& req);

// shop_video video_anchors
struct ShopVideoVideoAnchorsRequest {
  std::string advertiser_id, store_id, store_authorized_bc_id;
  // Marked omit-empty, but Validate rejects an empty list, so a validated request always sends
  // this key.
  std::vector<std::string> item_ids;
  // Optional; left out when empty.
  std::string campaign_id;
  Status Validate() const;
};
QZ_JSON_FIELDS(ShopVideoVideoAnchorsRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("store_id", store_id), QZ_JSON_KEY("store_authorized_bc_id", store_authorized_bc_id),
               QZ_JSON_KEY("item_ids", item_ids, json::kOmitEmpty),
               QZ_JSON_KEY("campaign_id", campaign_id, json::kOmitEmpty))

struct ShopVideoAnchorProduct {
  std::string spu_id, title, picture, anchor_source;
};
QZ_JSON(ShopVideoAnchorProduct, spu_id, title, picture, anchor_source)

struct ShopVideoAnchorVideo {
  std::string item_id;
  std::vector<ShopVideoAnchorProduct> product_list;
};
QZ_JSON(ShopVideoAnchorVideo, item_id, product_list)

struct ShopVideoVideoAnchorsResponse {
  std::vector<ShopVideoAnchorVideo> video_list;
};
QZ_JSON(ShopVideoVideoAnchorsResponse, video_list)

Result<core::Answer<ShopVideoVideoAnchorsResponse>> GetShopVideoVideoAnchors(const core::Client& c,
                                                                             const ShopVideoVideoAnchorsRequest& req);

// custom_anchor_video_list get (legacy, GET)
struct LegacyCustomAnchorVideoInput {
  std::string item_id;
  std::optional<LegacyCustomAnchorVideoIdentity> identity_info;  // written null when absent
  // Left out when empty, while item_id is always written.
  std::vector<std::string> spu_id_list;
};
QZ_JSON_FIELDS(LegacyCustomAnchorVideoInput, QZ_JSON_KEY("item_id", item_id),
               QZ_JSON_KEY("identity_info", identity_info), QZ_JSON_KEY("spu_id_list", spu_id_list, json::kOmitEmpty))

struct LegacyCustomAnchorVideoIdentityInfo {
  // Same fields as VideoIdentityInfo except display_name.
  std::string identity_id, identity_type, identity_authorized_bc_id, identity_authorized_shop_id, store_id,
      profile_image, user_name;
};
QZ_JSON(LegacyCustomAnchorVideoIdentityInfo, identity_id, identity_type, identity_authorized_bc_id,
        identity_authorized_shop_id, store_id, profile_image, user_name)

struct LegacyCustomAnchorVideoItem {
  std::string item_id, text;
  std::vector<std::string> spu_id_list;
  LegacyCustomAnchorVideoIdentityInfo identity_info;
  VideoInfoBlock video_info;
};
QZ_JSON(LegacyCustomAnchorVideoItem, item_id, text, spu_id_list, identity_info, video_info)

struct LegacyCustomAnchorVideoListGetResponse {
  std::vector<LegacyCustomAnchorVideoItem> custom_anchor_video_list;
};
QZ_JSON(LegacyCustomAnchorVideoListGetResponse, custom_anchor_video_list)

struct LegacyCustomAnchorVideoListRequest {
  // No JSON mapping is declared for this type. BuildLegacyCustomAnchorVideoListGetQuery reads
  // these fields into a GET query and requires all three IDs.
  std::string AdvertiserID, CampaignID, CampaignCustomAnchorVideoID;
  // Each entry is an input item. The builder checks only that the list is non-empty.
  std::vector<LegacyCustomAnchorVideoInput> List;
};

Result<core::Query> BuildLegacyCustomAnchorVideoListGetQuery(const LegacyCustomAnchorVideoListRequest& req);
Result<core::Answer<LegacyCustomAnchorVideoListGetResponse>> GetLegacyCustomAnchorVideoList(
    const core::Client& c, const LegacyCustomAnchorVideoListRequest& req);

// video get
struct VideoGetParams {
  // Like the other Pascal-case request structs, this has no JSON mapping here; BuildVideoGetQuery
  // reads it.
  std::string AdvertiserID, StoreID, StoreAuthorizedBcID;
  std::vector<std::string> SpuIDList;
  // Optional, so unset is distinct from false.
  std::optional<bool> CustomPostsEligible;
  std::string SortField, SortType, Keyword;
  // Optional, so unset is distinct from false.
  std::optional<bool> NeedAuthCodeVideo;
  // Uses the VideoGetIdentity named type.
  std::vector<VideoGetIdentity> IdentityList;
  // Page and page size default to 0.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// Same shape as CustomAnchorVideoListGetResponse: a page of video items with optional paging.
struct VideoGetResponse {
  std::vector<VideoItem> item_list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(VideoGetResponse, item_list, page_info)

Result<core::Query> BuildVideoGetQuery(const VideoGetParams& p);
Result<core::Answer<VideoGetResponse>> GetVideo(const core::Client& c, const VideoGetParams& p);

}  // namespace qz::api::ordala
