// Ordala shop-revenue campaigns in the `campaign` group: create, update and read a campaign,
// remove or restore its creatives, and its max delivery / creative boost sessions
// (everything under /campaign/ordala/).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::campaign {

// ---- campaign ordala create / update / info ---------------------------------------------

inline constexpr std::string_view ordalaCreateRequiredFields[] = {
    "request_id",    "store_id",      "store_authorized_bc_id", "advertiser_id",       "shopping_ads_type",
    "optimization_goal", "deep_bid_type", "budget",             "schedule_type",       "schedule_start_time",
    "campaign_name"};
// An update body passes validation with just these two keys.
inline constexpr std::string_view ordalaUpdateRequiredFields[] = {"advertiser_id", "campaign_id"};

// Decoded answer of both OrdalaCreate and OrdalaUpdate.
struct OrdalaCampaignSummary {
  std::string advertiser_id, operation_status, campaign_id, campaign_name, store_id, store_authorized_bc_id,
      shopping_ads_type, product_specific_type, optimization_goal, deep_bid_type;
  // roas_bid and budget default to 0 when the answer omits them.
  double roas_bid = 0;
  double budget = 0;
  std::string schedule_type, schedule_start_time, schedule_end_time;
};
QZ_JSON(OrdalaCampaignSummary, advertiser_id, operation_status, campaign_id, campaign_name, store_id,
        store_authorized_bc_id, shopping_ads_type, product_specific_type, optimization_goal, deep_bid_type, roas_bid,
        budget, schedule_type, schedule_start_time, schedule_end_time)

Status ValidateOrdalaCreateBody(std::string_view body);
// Each validator checks one body against its own required-field array declared in this header.
Status ValidateOrdalaUpdateBody(std::string_view body);
// Check the merged body and post it unchanged.
Result<core::Answer<OrdalaCampaignSummary>> OrdalaCreate(const core::Client& c, std::string_view body);
// Same flow as OrdalaCreate, but checked against ordalaUpdateRequiredFields.
Result<core::Answer<OrdalaCampaignSummary>> OrdalaUpdate(const core::Client& c, std::string_view body);

// Element of OrdalaPromotionDays::custom_schedule_list. Times and dates are kept as strings and
// never parsed here.
struct OrdalaCustomSchedule {
  std::string start_time, end_time, start_date, end_date;
};
QZ_JSON(OrdalaCustomSchedule, start_time, end_time, start_date, end_date)

struct OrdalaPromotionDays {
  // The two enable flags are independent booleans, both false by default.
  bool is_enabled = false;
  bool auto_schedule_enabled = false;
  std::vector<OrdalaCustomSchedule> custom_schedule_list;
  // The ROAS multiplier and adjusted bid are doubles that default to 0.
  double roas_bid_multiplier = 0, adjusted_roas_bid = 0;
  // budget_increase_percentage and increase_limit are integers, unlike the budget amounts on the
  // next line.
  int64_t budget_increase_percentage = 0, increase_limit = 0;
  // remained_times is a double, not an integer count.
  double current_budget = 0, next_increase = 0, remained_times = 0, maximum_budget = 0;
  // Kept as a string, not a number.
  std::string estimated_gross_revenue_increase;
};
QZ_JSON(OrdalaPromotionDays, is_enabled, auto_schedule_enabled, custom_schedule_list, roas_bid_multiplier,
        adjusted_roas_bid, budget_increase_percentage, increase_limit, current_budget, next_increase, remained_times,
        maximum_budget, estimated_gross_revenue_increase)

struct OrdalaAutoBudget {
  // Holds the same budget step fields as OrdalaPromotionDays, without its schedule list and ROAS
  // fields.
  bool auto_budget_enabled = false;
  int64_t budget_increase_percentage = 0, increase_limit = 0;
  double current_budget = 0, next_increase = 0, remained_times = 0, maximum_budget = 0;
};
QZ_JSON(OrdalaAutoBudget, auto_budget_enabled, budget_increase_percentage, increase_limit, current_budget,
        next_increase, remained_times, maximum_budget)

struct OrdalaIdentity {
  // Short identity form used by OrdalaInfoResponse::identity_list.
  std::string identity_id, identity_type, identity_authorized_bc_id, identity_authorized_shop_id, store_id;
};
QZ_JSON(OrdalaIdentity, identity_id, identity_type, identity_authorized_bc_id, identity_authorized_shop_id, store_id)

struct OrdalaIdentityInfo {
  // Same keys as OrdalaIdentity plus profile_image and user_name. It is used inside items and
  // anchor videos.
  std::string identity_id, identity_type, identity_authorized_bc_id, identity_authorized_shop_id, store_id,
      profile_image, user_name;
};
QZ_JSON(OrdalaIdentityInfo, identity_id, identity_type, identity_authorized_bc_id, identity_authorized_shop_id,
        store_id, profile_image, user_name)

struct OrdalaVideoInfo {
  std::string video_id, video_cover_url, preview_url;
  // Size and timing values are doubles, and all default to 0.
  double height = 0, width = 0, bit_rate = 0, duration = 0, size = 0;
  std::string signature, format, definition;
  double fps = 0;
};
QZ_JSON(OrdalaVideoInfo, video_id, video_cover_url, preview_url, height, width, bit_rate, duration, size, signature,
        format, definition, fps)

struct OrdalaItem {
  // An item's identity_info and video_info are optional and stay nullopt when the answer omits
  // them.
  std::string item_id, text;
  std::vector<std::string> spu_id_list;
  std::optional<OrdalaIdentityInfo> identity_info;
  std::optional<OrdalaVideoInfo> video_info;
};
QZ_JSON(OrdalaItem, item_id, text, spu_id_list, identity_info, video_info)

struct OrdalaCustomAnchorVideo {
  // Like OrdalaItem but without text or video_info.
  std::string item_id;
  std::vector<std::string> spu_id_list;
  std::optional<OrdalaIdentityInfo> identity_info;
};
QZ_JSON(OrdalaCustomAnchorVideo, item_id, spu_id_list, identity_info)

struct OrdalaInfoResponse {
  std::string advertiser_id, operation_status, campaign_id, campaign_name, store_id, store_authorized_bc_id,
      shopping_ads_type, product_specific_type;
  // Item groups are plain id strings here, unlike item_list, which holds full OrdalaItem objects.
  std::vector<std::string> item_group_ids;
  std::string optimization_goal;
  bool roi_protection_enabled = false;
  std::string deep_bid_type;
  double roas_bid = 0, budget = 0;
  // promotion_days and auto_budget are optional objects that stay nullopt when absent.
  std::optional<OrdalaPromotionDays> promotion_days;
  std::optional<OrdalaAutoBudget> auto_budget;
  // A top-level flag decoded separately from auto_budget->auto_budget_enabled. No code here
  // reconciles the two.
  bool auto_budget_enabled = false;
  std::string schedule_type, schedule_start_time, schedule_end_time;
  // Targeting lists are kept as raw strings.
  std::vector<std::string> placements, location_ids, age_groups;
  std::string product_video_specific_type, accelerate_testing_for_new_videos;
  std::vector<OrdalaIdentity> identity_list;
  bool affiliate_posts_enabled = false;
  std::vector<OrdalaItem> item_list;
  // A single id string, kept apart from the custom_anchor_video_list objects.
  std::string campaign_custom_anchor_video_id;
  std::vector<OrdalaCustomAnchorVideo> custom_anchor_video_list;
};
QZ_JSON(OrdalaInfoResponse, advertiser_id, operation_status, campaign_id, campaign_name, store_id,
        store_authorized_bc_id, shopping_ads_type, product_specific_type, item_group_ids, optimization_goal,
        roi_protection_enabled, deep_bid_type, roas_bid, budget, promotion_days, auto_budget, auto_budget_enabled,
        schedule_type, schedule_start_time, schedule_end_time, placements, location_ids, age_groups,
        product_video_specific_type, accelerate_testing_for_new_videos, identity_list, affiliate_posts_enabled,
        item_list, campaign_custom_anchor_video_id, custom_anchor_video_list)

Result<core::Query> BuildOrdalaInfoQuery(std::string_view advertiserID, std::string_view campaignID);
// Runs BuildOrdalaInfoQuery for the two ids and decodes an OrdalaInfoResponse.
Result<core::Answer<OrdalaInfoResponse>> GetOrdalaInfo(const core::Client& c, std::string_view advertiserID,
                                                       std::string_view campaignID);

// ---- campaign ordala creative update ----------------------------------------------------

struct OrdalaCreativeItem {
  // Element of OrdalaCreativeUpdateRequest::item_list.
  std::string item_id;
  std::vector<std::string> spu_id_list;
};
// Unlike the QZ_JSON types, spu_id_list is marked json::kOmitEmpty when it is marshalled.
QZ_JSON_FIELDS(OrdalaCreativeItem, QZ_JSON_KEY("item_id", item_id),
               QZ_JSON_KEY("spu_id_list", spu_id_list, json::kOmitEmpty))

struct OrdalaCreativeUpdateRequest {
  // All three strings must be non-empty or UpdateOrdalaCreative fails before posting.
  std::string advertiser_id, campaign_id, action;
  std::optional<std::vector<OrdalaCreativeItem>> item_list;  // null when absent
};
QZ_JSON(OrdalaCreativeUpdateRequest, advertiser_id, campaign_id, action, item_list)

struct OrdalaCreativeUpdateResponse {};
// Empty response type used with DataPolicy::ObjectOrNull by UpdateOrdalaCreative.
QZ_JSON_NAMED_FIELDS(OrdalaCreativeUpdateResponse, "campaign.OrdalaCreativeUpdateResponse")

Result<core::Answer<OrdalaCreativeUpdateResponse>> UpdateOrdalaCreative(const core::Client& c,
                                                                        const OrdalaCreativeUpdateRequest& req);

// ---- campaign ordala session ------------------------------------------------------------

inline constexpr std::string_view ordalaSessionCreateRequiredFields[] = {"advertiser_id", "campaign_id", "store_id",
                                                                         "session"};
// An update also needs session_id, which the create body does not.
inline constexpr std::string_view ordalaSessionUpdateRequiredFields[] = {"advertiser_id", "campaign_id", "store_id",
                                                                         "session_id", "session"};

struct OrdalaSessionProduct {
  // A product is identified by its spu_id only.
  std::string spu_id;
};
QZ_JSON(OrdalaSessionProduct, spu_id)

struct OrdalaSession {
  // One session as read back by the get and list calls.
  std::string campaign_id, bid_type, session_id;
  // budget defaults to 0 when absent.
  double budget = 0;
  std::vector<OrdalaSessionProduct> product_list;
  std::string schedule_type, schedule_start_time, schedule_end_time, item_id;
};
QZ_JSON(OrdalaSession, campaign_id, bid_type, session_id, budget, product_list, schedule_type, schedule_start_time,
        schedule_end_time, item_id)

struct OrdalaSessionListResponse {
  // Same shape as OrdalaSessionGetResponse but returned by the list call.
  std::vector<OrdalaSession> session_list;
};
QZ_JSON(OrdalaSessionListResponse, session_list)

struct OrdalaSessionGetResponse {
  std::vector<OrdalaSession> session_list;
};
QZ_JSON(OrdalaSessionGetResponse, session_list)

struct OrdalaSessionCreateSummary {
  // The id to pass to GetOrdalaSession, DeleteOrdalaSession or an update body.
  std::string session_id;
};
QZ_JSON(OrdalaSessionCreateSummary, session_id)

struct OrdalaSessionUpdateSummary {};
// Empty answer type, decoded with DataPolicy::ObjectOrNull by OrdalaSessionUpdate.
QZ_JSON_NAMED_FIELDS(OrdalaSessionUpdateSummary, "campaign.OrdalaSessionUpdateSummary")

struct OrdalaSessionDeleteRequest {
  // Built inside DeleteOrdalaSession from its two arguments rather than by callers.
  std::string advertiser_id, session_id;
};
QZ_JSON(OrdalaSessionDeleteRequest, advertiser_id, session_id)

struct OrdalaSessionDeleteResponse {};
// Empty answer type, decoded with DataPolicy::ObjectOrNull.
QZ_JSON_NAMED_FIELDS(OrdalaSessionDeleteResponse, "campaign.OrdalaSessionDeleteResponse")

Status ValidateOrdalaSessionCreateBody(std::string_view body);
// Checks that an update body has every key in ordalaSessionUpdateRequiredFields.
Status ValidateOrdalaSessionUpdateBody(std::string_view body);
// OrdalaSessionCreate and OrdalaSessionUpdate post the caller's body unchanged once it passes its
// validator.
Result<core::Answer<OrdalaSessionCreateSummary>> OrdalaSessionCreate(const core::Client& c, std::string_view body);
Result<core::Answer<OrdalaSessionUpdateSummary>> OrdalaSessionUpdate(const core::Client& c, std::string_view body);
Result<core::Answer<OrdalaSessionDeleteResponse>> DeleteOrdalaSession(const core::Client& c,
                                                                      std::string_view advertiserID,
                                                                      std::string_view sessionID);
// Fails on an empty advertiser id or on an empty sessionIDs vector.
Result<core::Query> BuildOrdalaSessionGetQuery(std::string_view advertiserID, const std::vector<std::string>& sessionIDs);
Result<core::Answer<OrdalaSessionGetResponse>> GetOrdalaSession(const core::Client& c, std::string_view advertiserID,
                                                                const std::vector<std::string>& sessionIDs);
// Does no checks of its own; ListOrdalaSessions tests both ids before calling it.
Result<core::Query> BuildOrdalaSessionListQuery(std::string_view advertiserID, std::string_view campaignID);
Result<core::Answer<OrdalaSessionListResponse>> ListOrdalaSessions(const core::Client& c, std::string_view advertiserID,
                                                                   std::string_view campaignID);

}  // namespace qz::api::campaign
