// Auvana (upgraded automated campaigns): campaigns, copy tasks, ad groups, ads, creative
// review info and creative reports, with the list-query utilities every read shares.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::auvana {

// ---- list-query utilities ---------------------------------------------------------------

// Paging of the Auvana lists and creative reports.
using PageInfo = core::PageInfo;

// Filter records, sent as the JSON text of the `filtering` query key; empty values left out.
struct ListFiltering {
  // A list filter; an empty vector is left out, so no campaign_ids key is written.
  std::vector<std::string> campaign_ids;
  // Time bounds such as creation_filter_start_time stay as text; no format is checked here.
  std::string campaign_name, primary_status, secondary_status, objective_type, sales_destination,
      creation_filter_start_time, creation_filter_end_time;
};
// Example: a ListFiltering with only campaign_name "x" encodes to {"campaign_name":"x"}; one with
// every field empty encodes to {}, which applyFilteringJSON does not send.
QZ_JSON_OMITEMPTY(ListFiltering, campaign_ids, campaign_name, primary_status, secondary_status, objective_type,
                  sales_destination, creation_filter_start_time, creation_filter_end_time)

struct AdgroupListFiltering {
  // Unlike ListFiltering it has no campaign_name and no creation time range; it adds adgroup_ids,
  // adgroup_name, promotion_type and optimization_goal.
  std::vector<std::string> campaign_ids, adgroup_ids;
  std::string adgroup_name, primary_status, secondary_status, objective_type, sales_destination, promotion_type,
      optimization_goal;
};
QZ_JSON_OMITEMPTY(AdgroupListFiltering, campaign_ids, adgroup_ids, adgroup_name, primary_status, secondary_status,
                  objective_type, sales_destination, promotion_type, optimization_goal)

struct AdListFiltering {
  // The ad filter adds auvana_ad_ids and modified_after, a text value passed on unchecked.
  std::vector<std::string> campaign_ids, adgroup_ids, auvana_ad_ids;
  std::string primary_status, secondary_status, objective_type, sales_destination, optimization_goal,
      creation_filter_start_time, creation_filter_end_time, modified_after;
};
QZ_JSON_OMITEMPTY(AdListFiltering, campaign_ids, adgroup_ids, auvana_ad_ids, primary_status, secondary_status,
                  objective_type, sales_destination, optimization_goal, creation_filter_start_time,
                  creation_filter_end_time, modified_after)

// The overview endpoint names four keys in the plural ...
struct MaterialReportFiltering {
  // All eight members are lists; the four entity-id keys end in "_ids".
  std::vector<std::string> campaign_ids, adgroup_ids, auvana_ad_ids, main_material_types, main_material_ids,
      ad_text_entity_ids, call_to_action_entity_ids, interactive_add_on_entity_ids;
};
QZ_JSON_OMITEMPTY(MaterialReportFiltering, campaign_ids, adgroup_ids, auvana_ad_ids, main_material_types,
                  main_material_ids, ad_text_entity_ids, call_to_action_entity_ids, interactive_add_on_entity_ids)

// ... the breakdown endpoint in the singular, still holding lists.
struct MaterialReportBreakdownFiltering {
  // Same member types as MaterialReportFiltering under singular key names; each report request
  // names its own filter type, so one spelling cannot be passed where the other is expected.
  std::vector<std::string> campaign_ids, adgroup_ids, auvana_ad_ids, main_material_types, main_material_id,
      ad_text_entity_id, call_to_action_entity_id, interactive_add_on_entity_id;
};
QZ_JSON_OMITEMPTY(MaterialReportBreakdownFiltering, campaign_ids, adgroup_ids, auvana_ad_ids, main_material_types,
                  main_material_id, ad_text_entity_id, call_to_action_entity_id, interactive_add_on_entity_id)

// `fields` as a JSON array when not empty; `page` and `page_size` when above 0.
Status applyListPagination(core::QueryBuilder& q, const std::vector<std::string>& fields, int64_t page,
                           int64_t pageSize);
// `filtering` as compact JSON, unless the record is absent or encodes to {}.
template <json::Record F>
Status applyFilteringJSON(core::QueryBuilder& q, const std::optional<F>& filter) {
  // Hands the whole job to the builder's filtering call, which sends nothing for an absent record
  // or one that encodes to {}.
  q.filtering("filtering", filter);
  // Always succeeds; the Status return lets callers chain it with applyListPagination under
  // QZ_TRY.
  return {};
}

// ---- campaigns --------------------------------------------------------------------------

struct CreateRequest {
  // Strings default to empty; of these six only operation_status, app_promotion_type and
  // sales_destination are marked kOmitEmpty.
  std::string advertiser_id, request_id, operation_status, objective_type, app_promotion_type, sales_destination;
  // The optional bools have three states (unset, false, true), and each is marked kOmitEmpty in
  // the key list.
  std::optional<bool> catalog_enabled;
  std::string catalog_type, campaign_type;
  std::optional<bool> is_promotional_campaign;
  std::string app_id, gaming_ad_compliance_agreement, campaign_app_profile_page_state;
  std::optional<bool> disable_skan_campaign;
  std::string campaign_name;
  std::vector<std::string> special_industries;
  std::optional<bool> budget_optimize_on;
  std::string budget_mode, budget_auto_adjust_strategy;
  // A plain double that defaults to 0, marked kOmitEmpty in the key list.
  double budget = 0;
  std::string postback_window_mode, po_number, rta_id;
  std::optional<bool> rta_bid_enabled, rta_product_selection_enabled;

  Status Validate() const;
};
// Four keys have no omit flag and are always written: advertiser_id, request_id, objective_type
// and campaign_name; the other twenty-one are marked kOmitEmpty.
QZ_JSON_FIELDS(CreateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("request_id", request_id),
               QZ_JSON_KEY("operation_status", operation_status, json::kOmitEmpty),
               QZ_JSON_KEY("objective_type", objective_type),
               QZ_JSON_KEY("app_promotion_type", app_promotion_type, json::kOmitEmpty),
               QZ_JSON_KEY("sales_destination", sales_destination, json::kOmitEmpty),
               QZ_JSON_KEY("catalog_enabled", catalog_enabled, json::kOmitEmpty),
               QZ_JSON_KEY("catalog_type", catalog_type, json::kOmitEmpty),
               QZ_JSON_KEY("campaign_type", campaign_type, json::kOmitEmpty),
               QZ_JSON_KEY("is_promotional_campaign", is_promotional_campaign, json::kOmitEmpty),
               QZ_JSON_KEY("app_id", app_id, json::kOmitEmpty),
               QZ_JSON_KEY("gaming_ad_compliance_agreement", gaming_ad_compliance_agreement, json::kOmitEmpty),
               QZ_JSON_KEY("campaign_app_profile_page_state", campaign_app_profile_page_state, json::kOmitEmpty),
               QZ_JSON_KEY("disable_skan_campaign", disable_skan_campaign, json::kOmitEmpty),
               QZ_JSON_KEY("campaign_name", campaign_name),
               QZ_JSON_KEY("special_industries", special_industries, json::kOmitEmpty),
               QZ_JSON_KEY("budget_optimize_on", budget_optimize_on, json::kOmitEmpty),
               QZ_JSON_KEY("budget_mode", budget_mode, json::kOmitEmpty),
               QZ_JSON_KEY("budget_auto_adjust_strategy", budget_auto_adjust_strategy, json::kOmitEmpty),
               QZ_JSON_KEY("budget", budget, json::kOmitEmpty),
               QZ_JSON_KEY("postback_window_mode", postback_window_mode, json::kOmitEmpty),
               QZ_JSON_KEY("po_number", po_number, json::kOmitEmpty), QZ_JSON_KEY("rta_id", rta_id, json::kOmitEmpty),
               QZ_JSON_KEY("rta_bid_enabled", rta_bid_enabled, json::kOmitEmpty),
               QZ_JSON_KEY("rta_product_selection_enabled", rta_product_selection_enabled, json::kOmitEmpty))

struct Campaign {
  // The read model of a campaign; its timestamps are kept as text.
  std::string advertiser_id, campaign_id, campaign_name, create_time, modify_time, objective_type,
      app_promotion_type, sales_destination, campaign_type, app_id, gaming_ad_compliance_agreement;
  // Flags here are plain bools that default to false, unlike the optional ones in CreateRequest.
  bool is_advanced_dedicated_campaign = false, disable_skan_campaign = false;
  std::string bid_align_type, campaign_app_profile_page_state;
  bool catalog_enabled = false;
  std::string catalog_type;
  std::vector<std::string> special_industries;
  bool budget_optimize_on = false;
  std::string budget_mode, budget_auto_adjust_strategy;
  // current_budget sits beside budget; both default to 0.
  double budget = 0, current_budget = 0;
  std::string operation_status, secondary_status, auvana_adgroup_mode, postback_window_mode, po_number;
  bool is_promotional_campaign = false;
  std::string rta_id;
  bool rta_bid_enabled = false, rta_product_selection_enabled = false;
};
QZ_JSON(Campaign, advertiser_id, campaign_id, campaign_name, create_time, modify_time, objective_type,
        app_promotion_type, sales_destination, campaign_type, app_id, gaming_ad_compliance_agreement,
        is_advanced_dedicated_campaign, disable_skan_campaign, bid_align_type, campaign_app_profile_page_state,
        catalog_enabled, catalog_type, special_industries, budget_optimize_on, budget_mode,
        budget_auto_adjust_strategy, budget, current_budget, operation_status, secondary_status,
        auvana_adgroup_mode, postback_window_mode, po_number, is_promotional_campaign, rta_id, rta_bid_enabled,
        rta_product_selection_enabled)

struct ListResponse {
  // page_info is optional and must be checked before any paging field is read.
  std::vector<Campaign> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListResponse, list, page_info)

struct UpdateCampaignRequest {
  // A narrow update: a name, a budget, its auto-adjust strategy and a PO number beside the two
  // ids.
  std::string advertiser_id, campaign_id, campaign_name, budget_auto_adjust_strategy;
  double budget = 0;
  std::string po_number;

  Status Validate() const;
};
// Only advertiser_id and campaign_id are unflagged; the other four keys carry `true` where other
// key lists use json::kOmitEmpty.
QZ_JSON_FIELDS(UpdateCampaignRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("campaign_id", campaign_id), QZ_JSON_KEY("campaign_name", campaign_name, true),
               QZ_JSON_KEY("budget_auto_adjust_strategy", budget_auto_adjust_strategy, true),
               QZ_JSON_KEY("budget", budget, true), QZ_JSON_KEY("po_number", po_number, true))

struct UpdateCampaignResponse {
  // A flatter reply than Campaign, with no catalog, RTA or special-industry fields.
  std::string advertiser_id, campaign_id, campaign_name, create_time, modify_time, objective_type,
      app_promotion_type, sales_destination, campaign_type, app_id, budget_mode, budget_auto_adjust_strategy;
  double budget = 0, current_budget = 0;
  bool budget_optimize_on = false;
  std::string operation_status, secondary_status, auvana_adgroup_mode, postback_window_mode, po_number,
      campaign_app_profile_page_state;
};
QZ_JSON(UpdateCampaignResponse, advertiser_id, campaign_id, campaign_name, create_time, modify_time, objective_type,
        app_promotion_type, sales_destination, campaign_type, app_id, budget_mode, budget_auto_adjust_strategy,
        budget, current_budget, budget_optimize_on, operation_status, secondary_status, auvana_adgroup_mode,
        postback_window_mode, po_number, campaign_app_profile_page_state)

struct CampaignStatusUpdateRequest {
  std::string advertiser_id;
  std::vector<std::string> campaign_ids;
  std::string operation_status, postback_window_mode;

  Status Validate() const;
};
// campaign_ids and operation_status have no flag and are always written; only postback_window_mode
// carries `true`.
QZ_JSON_FIELDS(CampaignStatusUpdateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("campaign_ids", campaign_ids), QZ_JSON_KEY("operation_status", operation_status),
               QZ_JSON_KEY("postback_window_mode", postback_window_mode, true))

struct CampaignStatusItem {
  // One record per campaign in campaign_list, each echoing its postback_window_mode.
  std::string campaign_id, status, postback_window_mode;
};
QZ_JSON(CampaignStatusItem, campaign_id, status, postback_window_mode)
struct CampaignStatusErr {
  std::string campaign_id, error_message;
};
QZ_JSON(CampaignStatusErr, campaign_id, error_message)
struct CampaignStatusUpdateResponse {
  std::vector<CampaignStatusItem> campaign_list;
  // Failures come back per campaign in error_list beside campaign_list, so one reply can hold
  // both.
  std::vector<CampaignStatusErr> error_list;
};
QZ_JSON(CampaignStatusUpdateResponse, campaign_list, error_list)

Result<core::Answer<Campaign>> Create(const core::Client& c, const CreateRequest& req);
// Campaign lists take loose arguments, while ad group and ad lists take request structs.
Result<core::Query> BuildListQuery(std::string_view advertiserID, const std::vector<std::string>& fields,
                                   int64_t page, int64_t pageSize, const std::optional<ListFiltering>& filter);
Result<core::Answer<ListResponse>> List(const core::Client& c, std::string_view advertiserID,
                                        const std::vector<std::string>& fields, int64_t page, int64_t pageSize,
                                        const std::optional<ListFiltering>& filter);
Result<core::Answer<UpdateCampaignResponse>> UpdateCampaign(const core::Client& c, const UpdateCampaignRequest& req);
Result<core::Answer<CampaignStatusUpdateResponse>> UpdateCampaignStatus(const core::Client& c,
                                                                         const CampaignStatusUpdateRequest& req);

// ---- campaign copy tasks ----------------------------------------------------------------

inline constexpr std::string_view campaignCopyTaskRequiredFields[] = {"advertiser_id", "request_id",
                                                                            "campaign_id"};

// Pairs an adgroup_id with its error_message.
struct CopyTaskAdgroupError {
  std::string adgroup_id, error_message;
};
QZ_JSON(CopyTaskAdgroupError, adgroup_id, error_message)
struct CopyTaskCreateSummary {
  std::string task_id;
  // A task_id can come back alongside a list of ad group errors.
  std::vector<CopyTaskAdgroupError> adgroup_error_list;
};
QZ_JSON(CopyTaskCreateSummary, task_id, adgroup_error_list)

struct CopyTaskInfo {
  // Two ad counts that default to 0.
  int64_t total_ad_count = 0, success_ad_count = 0;
};
QZ_JSON(CopyTaskInfo, total_ad_count, success_ad_count)
struct CopyTaskAdResult {
  bool is_success = false;
  std::string auvana_ad_id, ad_name;
  std::vector<std::string> ad_error_list;
};
QZ_JSON(CopyTaskAdResult, is_success, auvana_ad_id, ad_name, ad_error_list)
struct CopyTaskAdgroupResult {
  // Each ad group result carries its own counts and errors and nests one record per ad in
  // ad_result_list.
  std::string adgroup_id, adgroup_name;
  int64_t total_ad_count = 0, success_ad_count = 0;
  std::vector<std::string> adgroup_error_list;
  std::string ad_status;
  std::vector<CopyTaskAdResult> ad_result_list;
};
QZ_JSON(CopyTaskAdgroupResult, adgroup_id, adgroup_name, total_ad_count, success_ad_count, adgroup_error_list,
        ad_status, ad_result_list)
struct CopyTaskResult {
  std::string campaign_id, campaign_name;
  std::vector<std::string> campaign_error_infos;
  std::vector<CopyTaskAdgroupResult> adgroup_result_list;
};
QZ_JSON(CopyTaskResult, campaign_id, campaign_name, campaign_error_infos, adgroup_result_list)
struct CopyTaskCheckResponse {
  // task_status is free text; task_info and task_result are optional and must be checked before
  // use.
  std::string task_status;
  std::optional<CopyTaskInfo> task_info;
  std::optional<CopyTaskResult> task_result;
};
QZ_JSON(CopyTaskCheckResponse, task_status, task_info, task_result)

Status ValidateCampaignCopyTaskBody(std::string_view body);
// Takes the raw JSON body, as CreateAdgroup and CreateAd do.
Result<core::Answer<CopyTaskCreateSummary>> CreateCampaignCopyTask(const core::Client& c, std::string_view body);
// Reads by two plain ids rather than a request struct.
Result<core::Answer<CopyTaskCheckResponse>> CheckCampaignCopyTask(const core::Client& c,
                                                                   std::string_view advertiserID,
                                                                   std::string_view taskID);

// ---- creative (material) review info and reports ----------------------------------------

// `extra_info_setting` of the ad and creative review queries; each key only when set.
struct AdReviewInfoExtraInfoSetting {
  // Example: include_reject_info set to false with include_violation_frame unset encodes to
  // {"include_reject_info":false}; both unset encode to {} and no extra_info_setting key is sent.
  std::optional<bool> include_reject_info, include_violation_frame;
};
QZ_JSON_OMITEMPTY(AdReviewInfoExtraInfoSetting, include_reject_info, include_violation_frame)

struct RejectImageContent {
  std::string image_id;
};
QZ_JSON(RejectImageContent, image_id)
struct RejectVideoContent {
  std::string video_id;
};
QZ_JSON(RejectVideoContent, video_id)
struct RejectCarouselMusicInfo {
  std::string music_id;
};
QZ_JSON(RejectCarouselMusicInfo, music_id)
struct RejectContentInfo {
  // content_type and text_content sit beside one optional block per medium; which blocks are
  // present depends on the reply.
  std::string content_type, text_content;
  std::optional<RejectImageContent> image_content;
  std::optional<RejectVideoContent> video_content;
  std::optional<RejectCarouselMusicInfo> carousel_music_info;
};
QZ_JSON(RejectContentInfo, content_type, text_content, image_content, video_content, carousel_music_info)
struct ViolationFrame {
  std::string type, video_id;
  // A single frame record can carry several links.
  std::vector<std::string> web_url_list;
  std::string violation_frame_material_type;
};
QZ_JSON(ViolationFrame, type, video_id, web_url_list, violation_frame_material_type)
struct VideoViolationFrame {
  std::string web_url;
  // hover_periods and thumbnail_periods are kept as text.
  std::vector<std::string> hover_periods, thumbnail_periods;
};
QZ_JSON(VideoViolationFrame, web_url, hover_periods, thumbnail_periods)
struct RejectDetail {
  // One reject record: reasons and a suggestion, forbidden ages, locations and placements, and
  // optional content and frame detail.
  std::vector<std::string> reasons;
  std::string suggestion;
  std::vector<std::string> forbidden_ages, forbidden_locations, forbidden_placements;
  std::optional<RejectContentInfo> content_info;
  std::vector<ViolationFrame> violation_frames;
  std::string specification;
  std::vector<VideoViolationFrame> video_violation_frames;
};
QZ_JSON(RejectDetail, reasons, suggestion, forbidden_ages, forbidden_locations, forbidden_placements, content_info,
        violation_frames, specification, video_violation_frames)

struct MaterialReviewInfo {
  // Used both in MaterialReviewInfoResponse and in AdReviewInfoResponse's material_review_infos.
  std::string ad_material_id, auvana_ad_id, review_status;
  std::vector<std::string> passed_locations;
  std::vector<RejectDetail> reject_info;
};
QZ_JSON(MaterialReviewInfo, ad_material_id, auvana_ad_id, review_status, passed_locations, reject_info)
struct MaterialReviewInfoResponse {
  std::vector<MaterialReviewInfo> material_review_infos;
};
QZ_JSON(MaterialReviewInfoResponse, material_review_infos)

struct MaterialReportOverviewRequest {
  std::string AdvertiserID;
  // Dimensions and Metrics are plain name lists.
  std::vector<std::string> Dimensions, Metrics;
  std::optional<MaterialReportFiltering> Filtering;
  // Only the overview request has QueryLifetime; the breakdown request has no such member.
  std::optional<bool> QueryLifetime;
  std::string StartDate, EndDate, SortField, SortType;
  // Page and PageSize default to 0.
  int64_t Page = 0, PageSize = 0;
};
struct MaterialReportBreakdownRequest {
  std::string AdvertiserID;
  std::vector<std::string> Dimensions, Metrics;
  // Takes the singular-key filter, unlike the overview request.
  std::optional<MaterialReportBreakdownFiltering> Filtering;
  std::string StartDate, EndDate, SortField, SortType;
  int64_t Page = 0, PageSize = 0;
};

// A generic JSON object: keys in byte order, values of any JSON type.
using GenericObject = std::map<std::string, json::Any>;

struct MaterialReportRow {
  // Because GenericObject is a std::map, the key order of the reply's dimensions and metrics is
  // not kept.
  GenericObject dimensions, metrics;
};
QZ_JSON(MaterialReportRow, dimensions, metrics)
struct MaterialReportOverviewResponse {
  // The overview and breakdown replies share this shape but are separate types, so each Get
  // function has its own return type.
  std::vector<MaterialReportRow> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(MaterialReportOverviewResponse, list, page_info)
struct MaterialReportBreakdownResponse {
  std::vector<MaterialReportRow> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(MaterialReportBreakdownResponse, list, page_info)

Result<core::Query> BuildMaterialReviewInfoQuery(std::string_view advertiserID,
                                                 const std::vector<std::string>& materialIDs, std::string_view lang,
                                                 const std::optional<AdReviewInfoExtraInfoSetting>& setting);
// Takes loose arguments like the campaign list, with the same optional extra_info_setting as the
// ad review query.
Result<core::Answer<MaterialReviewInfoResponse>> GetMaterialReviewInfo(
    const core::Client& c, std::string_view advertiserID, const std::vector<std::string>& materialIDs,
    std::string_view lang, const std::optional<AdReviewInfoExtraInfoSetting>& setting);
Result<core::Query> BuildMaterialReportOverviewQuery(const MaterialReportOverviewRequest& req);
Result<core::Answer<MaterialReportOverviewResponse>> GetMaterialReportOverview(
    const core::Client& c, const MaterialReportOverviewRequest& req);
Result<core::Query> BuildMaterialReportBreakdownQuery(const MaterialReportBreakdownRequest& req);
Result<core::Answer<MaterialReportBreakdownResponse>> GetMaterialReportBreakdown(
    const core::Client& c, const MaterialReportBreakdownRequest& req);

// ---- ad groups --------------------------------------------------------------------------

inline constexpr std::string_view adgroupRequiredFields[] = {
    "advertiser_id", "request_id",  "campaign_id",   "adgroup_name",        "promotion_type", "optimization_goal",
    "bid_type",      "billing_event", "schedule_type", "schedule_start_time", "targeting_spec"};
// An ad group update needs only these two keys, against eleven for creation.
inline constexpr std::string_view adgroupUpdateRequiredFields[] = {"advertiser_id", "adgroup_id"};

struct AdgroupStatusUpdateRequest {
  std::string advertiser_id;
  // Validate refuses only an empty list.
  std::vector<std::string> adgroup_ids;
  std::string operation_status;

  Status Validate() const;
};
// No omit flags, so all three keys are always written.
QZ_JSON(AdgroupStatusUpdateRequest, advertiser_id, adgroup_ids, operation_status)

struct AdgroupBudgetItem {
  std::string adgroup_id;
  // budget defaults to 0.
  double budget = 0;
};
QZ_JSON(AdgroupBudgetItem, adgroup_id, budget)
struct AdgroupScheduledBudget {
  std::string adgroup_id;
  double scheduled_budget = 0;
};
QZ_JSON(AdgroupScheduledBudget, adgroup_id, scheduled_budget)
struct AdgroupBudgetUpdateRequest {
  std::string advertiser_id;
  // Validate passes when either this list or scheduled_budget is non-empty.
  std::vector<AdgroupBudgetItem> budget;
  std::vector<AdgroupScheduledBudget> scheduled_budget;

  Status Validate() const;
  // The compact JSON of the request; a budget that JSON cannot hold (NaN, infinities) fails
  // with "json: unsupported value: %s".
  Result<std::string> Marshal() const;
};
// Both lists carry the `true` flag; advertiser_id has none.
QZ_JSON_FIELDS(AdgroupBudgetUpdateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("budget", budget, true), QZ_JSON_KEY("scheduled_budget", scheduled_budget, true))

struct ListAdgroupsRequest {
  std::string AdvertiserID;
  std::vector<std::string> Fields;
  std::optional<AdgroupListFiltering> Filtering;
  // Unlike ListAdsRequest, no upper bound on PageSize is checked when the query is built.
  int64_t Page = 0, PageSize = 0;
};

struct AdgroupSummary {
  // Reply to ad group creation; timestamps stay as text.
  std::string adgroup_id, adgroup_name, advertiser_id, campaign_id, campaign_name, operation_status,
      secondary_status, promotion_type, optimization_goal, bid_type, billing_event;
  double budget = 0;
  std::string budget_mode, schedule_type, schedule_start_time, schedule_end_time, create_time, modify_time;
};
QZ_JSON(AdgroupSummary, adgroup_id, adgroup_name, advertiser_id, campaign_id, campaign_name, operation_status,
        secondary_status, promotion_type, optimization_goal, bid_type, billing_event, budget, budget_mode,
        schedule_type, schedule_start_time, schedule_end_time, create_time, modify_time)
struct AdgroupUpdateSummary : AdgroupSummary {};
// The subtype adds no members, so its fields are exactly AdgroupSummary's.
QZ_JSON_LIKE(AdgroupUpdateSummary, AdgroupSummary)

struct Adgroup {
  std::string adgroup_id, adgroup_name, advertiser_id, campaign_id, campaign_name, promotion_type,
      optimization_goal, optimization_event, bid_type;
  // Bid values are doubles that default to 0.
  double bid_price = 0, conversion_bid_price = 0;
  std::string deep_bid_type;
  double roas_bid = 0;
  std::string vbo_window, billing_event, budget_mode;
  double budget = 0, current_budget = 0;
  std::string budget_auto_adjust_strategy, schedule_type, schedule_start_time, schedule_end_time, operation_status,
      secondary_status, placement_type;
  std::vector<std::string> placements;
  // Ids of linked objects are kept as text.
  std::string app_id, zupas_id, pixel_id, identity_id, identity_type, catalog_id, create_time, modify_time;
};
QZ_JSON(Adgroup, adgroup_id, adgroup_name, advertiser_id, campaign_id, campaign_name, promotion_type,
        optimization_goal, optimization_event, bid_type, bid_price, conversion_bid_price, deep_bid_type, roas_bid,
        vbo_window, billing_event, budget_mode, budget, current_budget, budget_auto_adjust_strategy, schedule_type,
        schedule_start_time, schedule_end_time, operation_status, secondary_status, placement_type, placements,
        app_id, zupas_id, pixel_id, identity_id, identity_type, catalog_id, create_time, modify_time)

using AdgroupsPageInfo = PageInfo;
struct ListAdgroupsResponse {
  std::vector<Adgroup> list;
  // page_info is optional and must be checked before use.
  std::optional<AdgroupsPageInfo> page_info;
};
QZ_JSON(ListAdgroupsResponse, list, page_info)

struct AdgroupStatusItem {
  std::string adgroup_id, status;
};
QZ_JSON(AdgroupStatusItem, adgroup_id, status)
struct AdgroupStatusErr {
  std::string adgroup_id, error_message;
};
QZ_JSON(AdgroupStatusErr, adgroup_id, error_message)
struct AdgroupStatusUpdateResponse {
  std::vector<AdgroupStatusItem> adgroup_list;
  // Failures per ad group come back beside the successes in adgroup_list.
  std::vector<AdgroupStatusErr> error_list;
};
QZ_JSON(AdgroupStatusUpdateResponse, adgroup_list, error_list)

// Any JSON object ({} on success).
struct AdgroupBudgetUpdateResponse {};
// Declares no fields.
QZ_JSON(AdgroupBudgetUpdateResponse)

Status ValidateAdgroupCreateBody(std::string_view body);
Status ValidateAdgroupUpdateBody(std::string_view body);
// Both take the raw JSON body and run their Validate*Body check before posting.
Result<core::Answer<AdgroupSummary>> CreateAdgroup(const core::Client& c, std::string_view body);
Result<core::Answer<AdgroupUpdateSummary>> UpdateAdgroup(const core::Client& c, std::string_view body);
// Builds and checks the query without a client; ListAdgroups calls it first.
Result<core::Query> BuildListAdgroupsQuery(const ListAdgroupsRequest& req);
Result<core::Answer<ListAdgroupsResponse>> ListAdgroups(const core::Client& c, const ListAdgroupsRequest& req);
Result<core::Answer<AdgroupStatusUpdateResponse>> UpdateAdgroupStatus(const core::Client& c,
                                                                       const AdgroupStatusUpdateRequest& req);
Result<core::Answer<AdgroupBudgetUpdateResponse>> UpdateAdgroupBudget(const core::Client& c,
                                                                       const AdgroupBudgetUpdateRequest& req);

// ---- ads: writes ------------------------------------------------------------------------

inline constexpr std::string_view adRequiredFields[] = {"advertiser_id", "adgroup_id", "creative_list"};
// An ad update needs only these two keys.
inline constexpr std::string_view adUpdateRequiredFields[] = {"advertiser_id", "auvana_ad_id"};

struct AdStatusUpdateRequest {
  std::string advertiser_id;
  // Validate refuses only an empty list.
  std::vector<std::string> auvana_ad_ids;
  std::string operation_status;

  Status Validate() const;
};
// No omit flags, so all three keys are always written.
QZ_JSON(AdStatusUpdateRequest, advertiser_id, auvana_ad_ids, operation_status)

struct AdMaterialStatusUpdateRequest {
  std::string advertiser_id, auvana_ad_id;
  std::vector<std::string> ad_material_ids;
  std::string operation_status;

  Status Validate() const;
};
QZ_JSON(AdMaterialStatusUpdateRequest, advertiser_id, auvana_ad_id, ad_material_ids, operation_status)

struct AdAppealRequest {
  std::string advertiser_id, auvana_ad_id, appeal_reason;
  // appeal_reason and attachment_list carry the `true` flag, leaving only the two ids unflagged.
  std::vector<std::string> attachment_list;

  Status Validate() const;
};
QZ_JSON_FIELDS(AdAppealRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("auvana_ad_id", auvana_ad_id), QZ_JSON_KEY("appeal_reason", appeal_reason, true),
               QZ_JSON_KEY("attachment_list", attachment_list, true))

struct AdSummary {
  // Reply to ad creation; timestamps stay as text.
  std::string auvana_ad_id, ad_name, adgroup_id, adgroup_name, campaign_id, campaign_name, advertiser_id,
      operation_status, secondary_status, create_time, modify_time;
};
QZ_JSON(AdSummary, auvana_ad_id, ad_name, adgroup_id, adgroup_name, campaign_id, campaign_name, advertiser_id,
        operation_status, secondary_status, create_time, modify_time)
struct AdUpdateSummary : AdSummary {};
QZ_JSON_LIKE(AdUpdateSummary, AdSummary)

struct AdStatusUpdateResponse {
  // One status value covers the whole id list.
  std::vector<std::string> auvana_ad_ids;
  std::string status;
};
QZ_JSON(AdStatusUpdateResponse, auvana_ad_ids, status)

struct AdMaterialStatusUpdateResponse {
  std::string auvana_ad_id;
  std::vector<std::string> ad_material_ids;
  // Either member may carry the status name; MaterialStatusName picks one.
  std::string material_status, operation_status;

  // material_status, else operation_status.
  const std::string& MaterialStatusName() const {
    // Returns a reference into this object; when both are empty it returns the empty
    // operation_status.
    return material_status.empty() ? operation_status : material_status;
  }
};
QZ_JSON(AdMaterialStatusUpdateResponse, auvana_ad_id, ad_material_ids, material_status, operation_status)

// Any JSON object.
struct AdAppealResponse {};
QZ_JSON(AdAppealResponse)

Status ValidateAdCreateBody(std::string_view body);
Status ValidateAdUpdateBody(std::string_view body);
// Both check required keys of the raw body first; CreateAd also requires creative_list to be an
// array.
Result<core::Answer<AdSummary>> CreateAd(const core::Client& c, std::string_view body);
Result<core::Answer<AdUpdateSummary>> UpdateAd(const core::Client& c, std::string_view body);
Result<core::Answer<AdStatusUpdateResponse>> UpdateAdStatus(const core::Client& c, const AdStatusUpdateRequest& req);
Result<core::Answer<AdMaterialStatusUpdateResponse>> UpdateAdMaterialStatus(
    const core::Client& c, const AdMaterialStatusUpdateRequest& req);
// Validate requires advertiser_id and auvana_ad_id before the request is encoded.
Result<core::Answer<AdAppealResponse>> AppealAd(const core::Client& c, const AdAppealRequest& req);

// ---- ads: reads and previews ------------------------------------------------------------

struct ListAdsRequest {
  std::string AdvertiserID;
  std::vector<std::string> Fields;
  std::optional<AdListFiltering> Filtering;
  // PageSize above 100 is refused by BuildListAdsQuery; 0 leaves page_size out.
  int64_t Page = 0, PageSize = 0;
};

struct Ad {
  // A leaner record than AdSummary only in field order; both hold the same eleven strings.
  std::string advertiser_id, campaign_id, campaign_name, adgroup_id, adgroup_name, auvana_ad_id, ad_name,
      operation_status, secondary_status, create_time, modify_time;
};
QZ_JSON(Ad, advertiser_id, campaign_id, campaign_name, adgroup_id, adgroup_name, auvana_ad_id, ad_name,
        operation_status, secondary_status, create_time, modify_time)

using AdsPageInfo = PageInfo;
struct ListAdsResponse {
  std::vector<Ad> list;
  // page_info is optional and must be checked before use.
  std::optional<AdsPageInfo> page_info;
};
QZ_JSON(ListAdsResponse, list, page_info)

struct AdReviewInfoRequest {
  std::string AdvertiserID;
  // Must not be empty; BuildAdReviewInfoQuery fails otherwise.
  std::vector<std::string> AuvanaAdIDs;
  // Lang is added through text and ExtraInfoSetting through filtering.
  std::string Lang;
  std::optional<AdReviewInfoExtraInfoSetting> ExtraInfoSetting;
};

struct AdReviewInfo {
  std::string auvana_ad_id, review_status;
  std::vector<std::string> passed_locations;
  std::string appeal_status;
  std::vector<std::string> appeal_reject_reasons;
  std::vector<RejectDetail> reject_info;
};
QZ_JSON(AdReviewInfo, auvana_ad_id, review_status, passed_locations, appeal_status, appeal_reject_reasons,
        reject_info)
struct AdReviewInfoResponse {
  // One reply carries both ad-level and material-level review records.
  std::vector<AdReviewInfo> auvana_ad_review_infos;
  std::vector<MaterialReviewInfo> material_review_infos;
};
QZ_JSON(AdReviewInfoResponse, auvana_ad_review_infos, material_review_infos)

struct AdPreviewSummary {
  // Both values are kept as the text received.
  std::string preview_link, iframe;
};
QZ_JSON(AdPreviewSummary, preview_link, iframe)

Result<core::Query> BuildListAdsQuery(const ListAdsRequest& req);
// ListAds fails before any request whenever BuildListAdsQuery does.
Result<core::Answer<ListAdsResponse>> ListAds(const core::Client& c, const ListAdsRequest& req);
Result<core::Query> BuildAdReviewInfoQuery(const AdReviewInfoRequest& req);
Result<core::Answer<AdReviewInfoResponse>> GetAdReviewInfo(const core::Client& c, const AdReviewInfoRequest& req);
Status ValidateAdPreviewBody(std::string_view body);
// PreviewAd checks advertiser_id and preview_type before posting.
Result<core::Answer<AdPreviewSummary>> PreviewAd(const core::Client& c, std::string_view body);

}  // namespace qz::api::auvana
