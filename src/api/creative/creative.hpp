// Creative tools of one ad account: previews, portfolios, asset sharing and deletion,
// welcome messages, CTA recommendations, image edit, smart text and video, soundtracks,
// quick optimization, task status and the creative report.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/api.hpp"

namespace qz::api::creative {

// Generic JSON object (text keys, values of any JSON type); encoded with sorted keys.
using AnyObject = std::map<std::string, json::Any>;

// The paging record of the creative endpoints.
using PortfolioPageInfo = core::NamedPageInfo<"PortfolioPageInfo">;

// An asynchronous task id: a JSON number, or text holding one, kept as its literal.
struct TaskIDResponse {
  // Keeping the literal instead of a parsed integer keeps a large id digit for digit, and TaskID()
  // hands it out as text.
  json::Number task_id;
  // The literal as received ("" when absent or null).
  std::string TaskID() const { return task_id.literal; }
};

// ---- creative report get -----------------------------------------------------------------

struct ReportSpendRange {
  // An unset bound is an empty optional, which the omit-empty mapping below leaves out, so {min:
  // 10} alone sends only a lower bound.
  std::optional<double> min;
  std::optional<double> max;
};
QZ_JSON_OMITEMPTY(ReportSpendRange, min, max)

struct ReportConversionRange {
  // Same shape and encoding as ReportSpendRange, used for the conversion filter.
  std::optional<double> min;
  std::optional<double> max;
};
QZ_JSON_OMITEMPTY(ReportConversionRange, min, max)

struct ReportFilter {
  // Id filters are lists that can name several objects at once, while the name filters are single
  // strings.
  std::vector<std::string> material_id;
  std::string material_name;
  std::string ad_name;
  std::vector<std::string> ad_id;
  std::string adgroup_name;
  std::vector<std::string> adgroup_id;
  std::string campaign_name;
  std::vector<std::string> campaign_id;
  std::vector<std::string> country_code;
  std::vector<std::string> placement;
  std::vector<std::string> page_id;
  std::vector<std::string> page_status;
  std::vector<std::string> page_biz_type;
  std::vector<std::string> page_template_type;
  std::vector<std::string> app_profile_country;
  std::vector<std::string> app_profile_external_app_id;
  std::vector<std::string> customized_page_external_action;
  // Spend and conversion are nested range objects; unset means no range filter on that metric.
  std::optional<ReportSpendRange> spend;
  std::optional<ReportConversionRange> conversion;
  std::vector<std::string> quazel_item_ids;
  std::vector<std::string> creative_formats;
  std::vector<std::string> video_material_sources;
  std::vector<std::string> identities;
};
// Under omit-empty, empty lists, empty strings and unset ranges are left out, so only the filters
// a caller fills in are encoded.
QZ_JSON_OMITEMPTY(ReportFilter, material_id, material_name, ad_name, ad_id, adgroup_name, adgroup_id,
                  campaign_name, campaign_id, country_code, placement, page_id, page_status, page_biz_type,
                  page_template_type, app_profile_country, app_profile_external_app_id,
                  customized_page_external_action, spend, conversion, quazel_item_ids, creative_formats,
                  video_material_sources, identities)

struct ReportGetRequest {
  // Members in CamelCase mark a request that has no QZ_JSON mapping and is turned into GET query
  // parameters, here by BuildReportGetQuery; the other query-based requests in this header follow
  // the same pattern.
  std::string ReportType;
  // BuildReportGetQuery fails only when both AdvertiserID and AdvertiserIDs are empty; either one
  // alone, or both together, pass.
  std::string AdvertiserID;
  std::vector<std::string> AdvertiserIDs;
  std::string StartDate;
  std::string EndDate;
  std::vector<std::string> MetricsFields;
  // Handed to QueryBuilder::filtering under the key filtering; unset means no filter object.
  std::optional<ReportFilter> Filtering;
  std::string SortField;
  std::string SortType;
  // 0 is the unset default; BuildReportGetQuery passes Page and PageSize to positive() without any
  // range check of its own.
  int64_t Page = 0;
  int64_t PageSize = 0;
  std::string MaterialType;
  // Added to the query only when set, so false is sent explicitly while nullopt leaves lifetime
  // out.
  std::optional<bool> Lifetime;
  std::vector<std::string> InfoFields;
};

// One report row; info and metrics are free JSON objects, so whatever keys the answer carries
// decode without a fixed schema.
struct ReportItem {
  AnyObject info;
  AnyObject metrics;
};
QZ_JSON(ReportItem, info, metrics)

struct ReportGetResponse {
  std::vector<ReportItem> list;
  std::optional<PortfolioPageInfo> page_info;
};
QZ_JSON_OMITEMPTY(ReportGetResponse, list, page_info)

Result<core::Query> BuildReportGetQuery(const ReportGetRequest& req);
Result<core::Answer<ReportGetResponse>> GetReport(const core::Client& c, const ReportGetRequest& req);

// ---- ads-preview create / portfolio create (free JSON bodies) ----------------------------

inline constexpr std::string_view adsPreviewRequiredFields[] = {"advertiser_id", "preview_type"};
// Top-level keys that CreatePortfolio checks for with body::validateBodyHasFields before posting
// the caller's text unchanged.
inline constexpr std::string_view portfolioCreateRequiredFields[] = {"advertiser_id", "portfolio_content"};

struct AdsPreviewTip {
  std::string placement;
  std::vector<std::string> messages;
};
QZ_JSON(AdsPreviewTip, placement, messages)

struct AdsPreviewSummary {
  std::string preview_link;
  std::string iframe;
  std::vector<AdsPreviewTip> tips;
};
QZ_JSON(AdsPreviewSummary, preview_link, iframe, tips)

struct PortfolioCreateSummary {
  std::string creative_portfolio_id;
};
QZ_JSON(PortfolioCreateSummary, creative_portfolio_id)

Result<core::Answer<AdsPreviewSummary>> CreateAdsPreview(const core::Client& c, std::string_view body);
// Takes the JSON body as text instead of a typed request, so only the required top-level keys are
// checked before sending.
Result<core::Answer<PortfolioCreateSummary>> CreatePortfolio(const core::Client& c, std::string_view body);

// ---- portfolio get / list / delete -------------------------------------------------------

struct PortfolioGetRequest {
  // BuildPortfolioGetQuery requires both fields and checks AdvertiserID first, so that message
  // wins when both are empty.
  std::string AdvertiserID;
  std::string CreativePortfolioID;
};

// One content entry of a portfolio as decoded from the answer of GetPortfolio.
struct PortfolioContent {
  std::string asset_content;
  std::vector<std::string> asset_ids;
  std::string card_type, gesture_type, image_id, pop_up_window_image_id, title, content_url, thumbnail_id,
      call_to_action_text;
  int64_t badge_show_time = 0;
  std::string description, app_id;
  bool card_show_price = false;
  int64_t card_image_index = 0;
};
QZ_JSON(PortfolioContent, asset_content, asset_ids, card_type, gesture_type, image_id, pop_up_window_image_id,
        title, content_url, thumbnail_id, call_to_action_text, badge_show_time, description, app_id,
        card_show_price, card_image_index)

struct PortfolioGetResponse {
  std::string creative_portfolio_id;
  std::string creative_portfolio_type;
  // A portfolio can hold several content entries, each decoded as a PortfolioContent.
  std::vector<PortfolioContent> portfolio_content;
};
QZ_JSON(PortfolioGetResponse, creative_portfolio_id, creative_portfolio_type, portfolio_content)

struct PortfolioListFilter {
  // Both lists are left out when empty, so a filter with neither encodes as an object without
  // keys.
  std::vector<std::string> creative_portfolio_types;
  std::vector<std::string> creative_portfolio_ids;
};
QZ_JSON_OMITEMPTY(PortfolioListFilter, creative_portfolio_types, creative_portfolio_ids)

struct PortfolioListRequest {
  std::string AdvertiserID;
  std::optional<PortfolioListFilter> Filtering;
  // 0 is the unset default; BuildPortfolioListQuery hands Page and PageSize to positive() with no
  // range check.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// Flat list entry: unlike PortfolioContent it carries the portfolio's id, type, preview URL and
// category_label, but no asset_ids or asset_content.
struct PortfolioListItem {
  std::string creative_portfolio_id, creative_portfolio_type, creative_portfolio_preview_url, card_type,
      gesture_type, image_id, pop_up_window_image_id, title, content_url, thumbnail_id, call_to_action_text;
  int64_t badge_show_time = 0;
  std::string description, app_id, category_label;
  bool card_show_price = false;
  int64_t card_image_index = 0;
};
QZ_JSON(PortfolioListItem, creative_portfolio_id, creative_portfolio_type, creative_portfolio_preview_url,
        card_type, gesture_type, image_id, pop_up_window_image_id, title, content_url, thumbnail_id,
        call_to_action_text, badge_show_time, description, app_id, category_label, card_show_price,
        card_image_index)

struct PortfolioListResponse {
  std::vector<PortfolioListItem> creative_portfolios;
  std::optional<PortfolioPageInfo> page_info;
};
QZ_JSON(PortfolioListResponse, creative_portfolios, page_info)

struct PortfolioDeleteRequest {
  // Members in snake_case mark a request sent as a JSON POST body through its QZ_JSON mapping;
  // each such request in this header also declares Validate().
  std::string advertiser_id;
  // Validate rejects only an empty list; a list of any length passes it.
  std::vector<std::string> creative_portfolio_ids;
  Status Validate() const;
};
QZ_JSON(PortfolioDeleteRequest, advertiser_id, creative_portfolio_ids)

// Any JSON object decodes into it.
struct PortfolioDeleteResponse {};
QZ_JSON(PortfolioDeleteResponse)

Result<core::Query> BuildPortfolioGetQuery(const PortfolioGetRequest& req);
Result<core::Answer<PortfolioGetResponse>> GetPortfolio(const core::Client& c, const PortfolioGetRequest& req);
Result<core::Query> BuildPortfolioListQuery(const PortfolioListRequest& req);
Result<core::Answer<PortfolioListResponse>> ListPortfolios(const core::Client& c, const PortfolioListRequest& req);
Result<core::Answer<PortfolioDeleteResponse>> DeletePortfolios(const core::Client& c,
                                                               const PortfolioDeleteRequest& req);

// ---- asset share / delete ----------------------------------------------------------------

struct AssetShareRequest {
  std::string advertiser_id;
  // Marked kOmitEmpty, so an empty asset_type is left out of the body, while the other three keys
  // are always written.
  std::string asset_type;
  std::vector<std::string> material_ids;
  // Validate requires at least one entry here and in material_ids.
  std::vector<std::string> shared_advertiser_ids;
  Status Validate() const;
};
QZ_JSON_FIELDS(AssetShareRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("asset_type", asset_type, json::kOmitEmpty), QZ_JSON_KEY("material_ids", material_ids),
               QZ_JSON_KEY("shared_advertiser_ids", shared_advertiser_ids))

struct AssetShareResponse {
  // Decoded as text keys mapped to lists of ids, kept as received.
  std::map<std::string, std::vector<std::string>> failed_infos;
};
QZ_JSON(AssetShareResponse, failed_infos)

struct AssetDeleteRequest {
  std::string advertiser_id;
  // video_ids and image_ids are each left out of the body when empty.
  std::vector<std::string> video_ids;
  std::vector<std::string> image_ids;
  Status Validate() const;
};
QZ_JSON_FIELDS(AssetDeleteRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("video_ids", video_ids, json::kOmitEmpty),
               QZ_JSON_KEY("image_ids", image_ids, json::kOmitEmpty))

struct AssetDeleteResponse {
  std::vector<std::string> failed_video_ids;
  std::vector<std::string> failed_image_ids;
};
QZ_JSON(AssetDeleteResponse, failed_video_ids, failed_image_ids)

Result<core::Answer<AssetShareResponse>> ShareAsset(const core::Client& c, const AssetShareRequest& req);
Result<core::Answer<AssetDeleteResponse>> DeleteAsset(const core::Client& c, const AssetDeleteRequest& req);

// ---- auto-message create / list ----------------------------------------------------------

inline constexpr std::array<std::string_view, 1> autoMessageTypes{"WELCOME_MESSAGE"};
// "auto_message_type is required (only WELCOME_MESSAGE supported)" /
// "auto_message_type %q invalid; only WELCOME_MESSAGE supported".
Status checkAutoMessageType(std::string_view t);

// WelcomeMessage::Validate requires both members, with question at most 70 bytes and answer at
// most 500 bytes.
struct SuggestedQuestion {
  std::string question;
  std::string answer;
};
QZ_JSON(SuggestedQuestion, question, answer)

struct WelcomeMessage {
  // Validate requires title, content of 1-200 bytes and 1-3 suggested questions, checked in that
  // order.
  std::string title;
  std::string content;
  std::vector<SuggestedQuestion> suggested_questions;
  Status Validate() const;
};
QZ_JSON(WelcomeMessage, title, content, suggested_questions)

struct CreateAutoMessageRequest {
  std::string advertiser_id;
  std::string auto_message_type;
  // Validate requires it when auto_message_type is WELCOME_MESSAGE; when unset it is left out of
  // the body.
  std::optional<WelcomeMessage> welcome_message;
  Status Validate() const;
};
QZ_JSON_FIELDS(CreateAutoMessageRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("auto_message_type", auto_message_type),
               QZ_JSON_KEY("welcome_message", welcome_message, json::kOmitEmpty))

struct CreateAutoMessageResponse {
  std::string auto_message_id;
};
QZ_JSON(CreateAutoMessageResponse, auto_message_id)

struct ListAutoMessageRequest {
  // BuildListAutoMessageQuery requires AdvertiserID and a known AutoMessageType; AutoMessageID may
  // be empty.
  std::string AdvertiserID;
  std::string AutoMessageType;
  std::string AutoMessageID;
  // A negative Page, or a PageSize below 0 or above 100, fails in BuildListAutoMessageQuery; 0
  // passes as unset.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct AutoMessageItem {
  std::string auto_message_id;
  std::string auto_message_type;
  std::optional<WelcomeMessage> welcome_message;
  std::string audit_status;
  std::string create_time;
};
QZ_JSON(AutoMessageItem, auto_message_id, auto_message_type, welcome_message, audit_status, create_time)

using AutoMessagePageInfo = core::NamedPageInfo<"AutoMessagePageInfo">;

struct ListAutoMessageResponse {
  // Both keys are decoded, so read through Items(). For example, an answer with an empty list and
  // two entries in auto_message_list yields those two.
  std::vector<AutoMessageItem> list;
  std::vector<AutoMessageItem> auto_message_list;
  std::optional<AutoMessagePageInfo> page_info;
  // The platform names the list either way: `list` when it has entries, else `auto_message_list`.
  const std::vector<AutoMessageItem>& Items() const { return list.empty() ? auto_message_list : list; }
};
QZ_JSON(ListAutoMessageResponse, list, auto_message_list, page_info)

Result<core::Answer<CreateAutoMessageResponse>> CreateAutoMessage(const core::Client& c,
                                                                  const CreateAutoMessageRequest& req);
Result<core::Query> BuildListAutoMessageQuery(const ListAutoMessageRequest& req);
Result<core::Answer<ListAutoMessageResponse>> ListAutoMessages(const core::Client& c,
                                                               const ListAutoMessageRequest& req);

// ---- cta recommend -----------------------------------------------------------------------

struct CTARecommendRequest {
  // BuildCTARecommendQuery requires only AdvertiserID; every other member goes to the builder, and
  // NewVersion only when set.
  std::string AdvertiserID;
  std::optional<bool> NewVersion;
  std::string AssetType, ContentType, ObjectiveType, PromotionType, Language, AppID;
  // Placements, RegionCodes and AdTexts are passed as lists, the rest as text.
  std::vector<std::string> Placements, RegionCodes;
  std::string OptimizationGoal;
  std::vector<std::string> AdTexts;
  std::string LandingPageURL;
};

struct CTARecommendAsset {
  std::vector<std::string> asset_ids;
  std::string asset_content;
};
QZ_JSON(CTARecommendAsset, asset_ids, asset_content)

struct CTARecommendResponse {
  std::vector<CTARecommendAsset> recommend_assets;
};
QZ_JSON(CTARecommendResponse, recommend_assets)

Result<core::Query> BuildCTARecommendQuery(const CTARecommendRequest& req);
Result<core::Answer<CTARecommendResponse>> GetCTARecommend(const core::Client& c, const CTARecommendRequest& req);

// ---- image edit --------------------------------------------------------------------------

struct ImageEditRequest {
  // Validate requires advertiser_id and image_id; edit_method and image_name are left out of the
  // body when empty.
  std::string advertiser_id;
  std::string image_id;
  std::string edit_method;
  // Both sizes stay 0 by default and Validate rejects anything not above 0, so each must be set.
  int64_t width = 0;
  int64_t height = 0;
  std::string image_name;
  Status Validate() const;
};
QZ_JSON_FIELDS(ImageEditRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("image_id", image_id),
               QZ_JSON_KEY("edit_method", edit_method, json::kOmitEmpty), QZ_JSON_KEY("width", width),
               QZ_JSON_KEY("height", height), QZ_JSON_KEY("image_name", image_name, json::kOmitEmpty))

struct ImageEditResponse {
  std::string image_id, material_id;
  bool displayable = false;
  int64_t width = 0;
  std::string format, image_url;
  int64_t height = 0;
  std::string signature;
  int64_t size = 0;
  std::string file_name, create_time, modify_time;
};
QZ_JSON(ImageEditResponse, image_id, material_id, displayable, width, format, image_url, height, signature, size,
        file_name, create_time, modify_time)

Result<core::Answer<ImageEditResponse>> EditImage(const core::Client& c, const ImageEditRequest& req);

// ---- smart text / smart video / soundtrack / quick optimization / status -----------------

struct SmartTextGenerateRequest {
  // Validate requires advertiser_id and adgroup_id; every other key is left out of the body when
  // empty, and limit when 0.
  std::string advertiser_id;
  std::string adgroup_id;
  std::string param_type, language, industry_id;
  std::vector<std::string> keywords;
  int64_t limit = 0;
  Status Validate() const;
};
QZ_JSON_FIELDS(SmartTextGenerateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("adgroup_id", adgroup_id), QZ_JSON_KEY("param_type", param_type, json::kOmitEmpty),
               QZ_JSON_KEY("language", language, json::kOmitEmpty),
               QZ_JSON_KEY("industry_id", industry_id, json::kOmitEmpty),
               QZ_JSON_KEY("keywords", keywords, json::kOmitEmpty), QZ_JSON_KEY("limit", limit, json::kOmitEmpty))

struct SmartTextGenerateResponse {
  std::string generate_id, industry_id, language;
  std::vector<std::string> texts;
};
QZ_JSON(SmartTextGenerateResponse, generate_id, industry_id, language, texts)

inline constexpr std::string_view smartVideoRequiredFields[] = {"advertiser_id", "layout", "style"};

// Built by BuildCallbackInfo; under omit-empty a URL-only callback encodes without
// callback_extra_info.
struct VideoCallbackInfo {
  std::string callback_url;
  // Filled by decoding the extra text in BuildCallbackInfo; empty when only a URL is given.
  AnyObject callback_extra_info;
};
QZ_JSON_OMITEMPTY(VideoCallbackInfo, callback_url, callback_extra_info)

struct VideoSoundtrackCreateRequest {
  // Validate requires advertiser_id and video_id; music_ids, the volumes, name_prefix and
  // callback_info are left out of the body when empty or unset.
  std::string advertiser_id;
  std::string video_id;
  std::vector<std::string> music_ids;
  std::optional<double> video_volume;
  std::optional<double> music_volume;
  std::string name_prefix;
  std::optional<VideoCallbackInfo> callback_info;
  Status Validate() const;
};
QZ_JSON_FIELDS(VideoSoundtrackCreateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("video_id", video_id), QZ_JSON_KEY("music_ids", music_ids, json::kOmitEmpty),
               QZ_JSON_KEY("video_volume", video_volume, json::kOmitEmpty),
               QZ_JSON_KEY("music_volume", music_volume, json::kOmitEmpty),
               QZ_JSON_KEY("name_prefix", name_prefix, json::kOmitEmpty),
               QZ_JSON_KEY("callback_info", callback_info, json::kOmitEmpty))

struct QuickOptimizationCreateRequest {
  // Validate requires advertiser_id and video_id; the other members are left out of the body when
  // empty or unset.
  std::string advertiser_id;
  std::string video_id;
  std::string logo, title, description;
  std::optional<VideoCallbackInfo> callback_info;
  Status Validate() const;
};
QZ_JSON_FIELDS(QuickOptimizationCreateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("video_id", video_id), QZ_JSON_KEY("logo", logo, json::kOmitEmpty),
               QZ_JSON_KEY("title", title, json::kOmitEmpty),
               QZ_JSON_KEY("description", description, json::kOmitEmpty),
               QZ_JSON_KEY("callback_info", callback_info, json::kOmitEmpty))

// The three task answers carry only the new task's id.
struct SmartVideoCreateSummary : TaskIDResponse {};
// Each derived type names the inherited task_id in its own mapping, so all three decode the id the
// same way as TaskIDResponse.
QZ_JSON(SmartVideoCreateSummary, task_id)
struct VideoSoundtrackCreateResponse : TaskIDResponse {};
QZ_JSON(VideoSoundtrackCreateResponse, task_id)
struct QuickOptimizationCreateResponse : TaskIDResponse {};
QZ_JSON(QuickOptimizationCreateResponse, task_id)

// The callback object of the task commands from --callback-url / --callback-extra: absent
// when both are empty. "--callback-extra is not valid JSON object: %w".
Result<std::optional<VideoCallbackInfo>> BuildCallbackInfo(std::string_view url, std::string_view extraJSON);

// BuildStatusGetQuery requires both; TaskID is text, matching what TaskIDResponse::TaskID()
// returns.
struct StatusGetRequest {
  std::string AdvertiserID;
  std::string TaskID;
};

// status, video_ids and error_msg are kept as received; extra_info is a free JSON object.
struct StatusGetResponse {
  std::string status;
  std::vector<std::string> video_ids;
  std::string error_msg;
  AnyObject extra_info;
};
QZ_JSON(StatusGetResponse, status, video_ids, error_msg, extra_info)

Result<core::Answer<SmartTextGenerateResponse>> GenerateSmartText(const core::Client& c,
                                                                  const SmartTextGenerateRequest& req);
// Takes the JSON body as text; only advertiser_id, layout and style are checked as present before
// it is posted unchanged.
Result<core::Answer<SmartVideoCreateSummary>> CreateSmartVideo(const core::Client& c, std::string_view body);
Result<core::Answer<VideoSoundtrackCreateResponse>> CreateVideoSoundtrack(const core::Client& c,
                                                                          const VideoSoundtrackCreateRequest& req);
Result<core::Answer<QuickOptimizationCreateResponse>> CreateQuickOptimization(
    const core::Client& c, const QuickOptimizationCreateRequest& req);
Result<core::Query> BuildStatusGetQuery(const StatusGetRequest& req);
Result<core::Answer<StatusGetResponse>> GetStatus(const core::Client& c, const StatusGetRequest& req);

}  // namespace qz::api::creative
