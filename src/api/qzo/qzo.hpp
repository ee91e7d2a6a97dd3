// The Quazel One creator programme (/qzo/...): the creator side (authorized creators, campaign
// joins, link requests) and the creator marketplace of the brands (accounts, brand profiles,
// anchors, campaigns, discovery, rankings, reports).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::qzo {

// The paging records of the marketplace answers.
using QcmPageInfo = core::NamedPageInfo<"QcmPageInfo">;
// The page-numbered paging record used by anchor lists, campaign link status and reports. Brand
// profiles, campaign lists, discovery and rankings use QcmPageInfo instead, and the public video
// list uses the cursor-based QcmPagePublic.
struct PageInfo {
  // Every counter is int64_t and starts at 0.
  int64_t page = 0;
  int64_t page_size = 0;
  int64_t total_page = 0;
  // The two totals are separate fields; nothing here derives one from the other or from page_size.
  int64_t total_number = 0;
  int64_t total_size = 0;
};
QZ_JSON(PageInfo, page, page_size, total_page, total_number, total_size)

// A content or industry label of the marketplace.
struct CreatorLabel {
  // Plain strings, unlike CreatorAuthLabel, whose label_id is a FlexID.
  std::string label_id, label_name;
};
QZ_JSON(CreatorLabel, label_id, label_name)

// ---- creator side -------------------------------------------------------------------------

struct CreatorRate {
  // Decoded into the optional creator_rate of CreatorAuthorizedResponse, so a profile may carry no
  // rate at all.
  double rate = 0;
  std::string currency;
};
QZ_JSON(CreatorRate, rate, currency)

// label_id arrives as a number or as a text holding one.
struct CreatorAuthLabel {
  json::FlexID label_id;
  std::string label_name;
};
QZ_JSON(CreatorAuthLabel, label_id, label_name)

struct AudienceCountry { std::string country; double percentage = 0; };
// Each audience record pairs one bucket name with a percentage double; the five types differ only
// in the name of the string member.
QZ_JSON(AudienceCountry, country, percentage)
struct AudienceGender { std::string gender; double percentage = 0; };
QZ_JSON(AudienceGender, gender, percentage)
struct AudienceAge { std::string age; double percentage = 0; };
QZ_JSON(AudienceAge, age, percentage)
struct AudienceDevice { std::string device; double percentage = 0; };
QZ_JSON(AudienceDevice, device, percentage)
struct AudienceUsage { std::string usage; double percentage = 0; };
QZ_JSON(AudienceUsage, usage, percentage)

struct CreatorAuthorizedRequest {
  // Query-only request: it has no QZ_JSON and is turned into creator_id and fields by
  // BuildCreatorAuthorizedQuery.
  std::string CreatorID;
  // An empty Fields list is allowed and is still handed to the builder's list call.
  std::vector<std::string> Fields;
};

// Answer of GetCreatorAuthorized; strings come first, then counters, rate, country, labels and
// audience breakdowns, in the order QZ_JSON lists them.
struct CreatorAuthorizedResponse {
  std::string profile_image, handle_name, display_name, bio;
  // The counters are int64_t starting at 0, while the rate below is optional.
  int64_t following_count = 0, followers_count = 0, likes_count = 0, videos_count = 0;
  // Optional: test has_value before reading rate or currency.
  std::optional<CreatorRate> creator_rate;
  std::string country_code;
  // Both label lists use CreatorAuthLabel, not the CreatorLabel of the marketplace answers.
  std::vector<CreatorAuthLabel> content_labels, industry_labels;
  // The five audience vectors are independent; their percentages are stored as decoded and not
  // normalised here.
  std::vector<AudienceCountry> audience_countries;
  std::vector<AudienceGender> audience_genders;
  std::vector<AudienceAge> audience_ages;
  std::vector<AudienceDevice> audience_devices;
  std::vector<AudienceUsage> audience_usages;
};
QZ_JSON(CreatorAuthorizedResponse, profile_image, handle_name, display_name, bio, following_count, followers_count,
        likes_count, videos_count, creator_rate, country_code, content_labels, industry_labels, audience_countries,
        audience_genders, audience_ages, audience_devices, audience_usages)

struct CreatorAuthorizedVideoListRequest {
  // Query-only, like the other PascalCase requests; BuildCreatorAuthorizedVideoListQuery sends
  // Limit and Cursor through positive and VideoIDs as a list.
  std::string CreatorID;
  std::vector<std::string> VideoIDs;
  int64_t Limit = 0;
  int64_t Cursor = 0;
};

// One authorized video as listed by GetCreatorAuthorizedVideoList.
struct AuthorizedPost {
  // The field set matches QcmPublicPost, though the order of favorites and video_views differs;
  // the two types are not interchangeable.
  std::string video_id, display_name, thumbnail_url, embed_url, caption;
  int64_t likes = 0, comments = 0, shares = 0, video_views = 0, favorites = 0;
  // create_time stays a string; no time parsing happens here.
  std::string create_time;
  std::vector<std::string> caption_hashtags, mentioned_accounts;
  // collaboration_status is kept as text, not an enum.
  std::string collaboration_status;
};
QZ_JSON(AuthorizedPost, video_id, display_name, thumbnail_url, embed_url, caption, likes, comments, shares,
        video_views, favorites, create_time, caption_hashtags, mentioned_accounts, collaboration_status)

struct CreatorAuthorizedVideoListResponse {
  std::vector<AuthorizedPost> posts;
  // has_more and cursor sit at the top level of this answer, not inside a page_info record.
  bool has_more = false;
  // cursor is an int64_t, like the request's Cursor.
  int64_t cursor = 0;
};
QZ_JSON(CreatorAuthorizedVideoListResponse, posts, has_more, cursor)

struct CreatorCampaignJoinRequest {
  // Marshalled whole into the POST body by JoinCreatorCampaign after Validate has checked both
  // strings.
  std::string creator_id, qzo_invite_link;
  // Validate checks creator_id, then qzo_invite_link, and reports the first empty one.
  Status Validate() const;
};
QZ_JSON(CreatorCampaignJoinRequest, creator_id, qzo_invite_link)

struct CreatorCampaignVideoLinkRequest {
  // All three strings are required by Validate before marshalling.
  std::string creator_id, qzo_invite_link, video_id;
  Status Validate() const;
};
QZ_JSON(CreatorCampaignVideoLinkRequest, creator_id, qzo_invite_link, video_id)

struct CreatorLinkRequestConfirmRequest {
  // action is required, but its value is passed on unchecked.
  std::string creator_id, link_request_id, action;
  // Validate checks the three strings in declaration order.
  Status Validate() const;
};
QZ_JSON(CreatorLinkRequestConfirmRequest, creator_id, link_request_id, action)

// The write endpoints answer with an empty `data` object.
struct CreatorCampaignJoinResponse {};
// Each empty response type registers its own name string with QZ_JSON_NAMED_FIELDS; none has
// fields to read.
struct CreatorCampaignVideoLinkResponse {};
struct CreatorLinkRequestConfirmResponse {};
QZ_JSON_NAMED_FIELDS(CreatorCampaignJoinResponse, "qzo.CreatorCampaignJoinResponse")
QZ_JSON_NAMED_FIELDS(CreatorCampaignVideoLinkResponse, "qzo.CreatorCampaignVideoLinkResponse")
QZ_JSON_NAMED_FIELDS(CreatorLinkRequestConfirmResponse, "qzo.CreatorLinkRequestConfirmResponse")

struct CreatorLinkRequestGetRequest {
  // InviteLink is sent under the key qzo_invite_link, not invite_link.
  std::string CreatorID;
  std::string InviteLink;
};

struct CreatorLinkRequest {
  // Pairs a video with a link_request_id, the same id that CreatorLinkRequestConfirmRequest
  // carries.
  std::string video_id, link_request_id;
};
QZ_JSON(CreatorLinkRequest, video_id, link_request_id)

struct CreatorLinkRequestGetResponse {
  std::string campaign_id;
  // The day count uses json::Int instead of the int64_t seen in other answers.
  json::Int flarix_authorization_days;
  // May be empty; each entry pairs a video_id with its link_request_id.
  std::vector<CreatorLinkRequest> link_requests;
};
QZ_JSON(CreatorLinkRequestGetResponse, campaign_id, flarix_authorization_days, link_requests)

Result<core::Query> BuildCreatorAuthorizedQuery(const CreatorAuthorizedRequest& req);
// Each call below runs the matching builder or Validate first; the Build functions take no client,
// so they can check a request on their own.
Result<core::Answer<CreatorAuthorizedResponse>> GetCreatorAuthorized(const core::Client& c,
                                                                     const CreatorAuthorizedRequest& req);
Result<core::Query> BuildCreatorAuthorizedVideoListQuery(const CreatorAuthorizedVideoListRequest& req);
Result<core::Answer<CreatorAuthorizedVideoListResponse>> GetCreatorAuthorizedVideoList(
    const core::Client& c, const CreatorAuthorizedVideoListRequest& req);
// The three writes post JSON bodies; join and video link decode with ObjectOrNull, confirm with
// WhenPresent.
Result<core::Answer<CreatorCampaignJoinResponse>> JoinCreatorCampaign(const core::Client& c,
                                                                      const CreatorCampaignJoinRequest& req);
Result<core::Answer<CreatorCampaignVideoLinkResponse>> LinkCreatorCampaignVideo(
    const core::Client& c, const CreatorCampaignVideoLinkRequest& req);
Result<core::Answer<CreatorLinkRequestConfirmResponse>> ConfirmCreatorLinkRequest(
    const core::Client& c, const CreatorLinkRequestConfirmRequest& req);
Result<core::Query> BuildCreatorLinkRequestGetQuery(const CreatorLinkRequestGetRequest& req);
Result<core::Answer<CreatorLinkRequestGetResponse>> GetCreatorLinkRequests(const core::Client& c,
                                                                           const CreatorLinkRequestGetRequest& req);

// ---- marketplace account authorization and brand profiles ----------------------------------

struct Oauth2QCMRequest {
  // Query-only; both strings are required, and both become query values.
  std::string AppID, Secret;
};
struct Oauth2QCMResponse {
  // The returned ids have the same form as the account id field of the marketplace requests below.
  std::vector<std::string> qzo_qcm_account_ids;
};
QZ_JSON(Oauth2QCMResponse, qzo_qcm_account_ids)

struct Oauth2InfoRequest {
  // Query-only; the id is required.
  std::string QZOQCMAccountID;
};
struct Oauth2InfoResponse {
  // All five fields are plain strings, including the timezone and the verification status.
  std::string qzo_qcm_account_id, account_name, timezone, country, business_verification_status;
};
QZ_JSON(Oauth2InfoResponse, qzo_qcm_account_id, account_name, timezone, country, business_verification_status)

struct QcmBrandProfileCreateRequest {
  // Every field is required by validateQcmBrandProfileCreate; the request is marshalled with
  // QZ_JSON_OMITEMPTY.
  std::string qzo_qcm_account_id, brand_name, brand_industry_id, brand_website, logo_url;
};
QZ_JSON_OMITEMPTY(QcmBrandProfileCreateRequest, qzo_qcm_account_id, brand_name, brand_industry_id, brand_website,
                  logo_url)
struct QcmBrandProfileCreateResponse {
  // Unlike the request, the answer carries brand_profile_id and no account id.
  std::string brand_profile_id, brand_name, brand_industry_id, brand_website, logo_url;
};
QZ_JSON(QcmBrandProfileCreateResponse, brand_profile_id, brand_name, brand_industry_id, brand_website, logo_url)

struct QcmBrandProfileGetRequest {
  // Only the account id is required; the ids and paging values are optional.
  std::string QZOQCMAccountID;
  std::vector<std::string> BrandProfileIDs;
  int64_t Page = 0;
  int64_t PageSize = 0;
};
struct QcmBrandProfile {
  // IndustryName returns a reference into this profile, so it must not outlive it; for example, an
  // empty brand_industry_id with brand_industry "Beauty" gives "Beauty", while any non-empty id
  // wins.
  std::string brand_profile_id, brand_name, brand_industry, brand_industry_id, brand_website, logo_url;
  // brand_industry_id when not empty, else brand_industry.
  const std::string& IndustryName() const { return brand_industry_id.empty() ? brand_industry : brand_industry_id; }
};
QZ_JSON(QcmBrandProfile, brand_profile_id, brand_name, brand_industry, brand_industry_id, brand_website, logo_url)
struct QcmBrandProfileGetResponse {
  std::vector<QcmBrandProfile> brands;
  // page_info is optional; check it before reading page counts.
  std::optional<QcmPageInfo> page_info;
};
QZ_JSON(QcmBrandProfileGetResponse, brands, page_info)

Result<core::Query> BuildOauth2QCMQuery(const Oauth2QCMRequest& req);
Result<core::Answer<Oauth2QCMResponse>> GetOauth2QCM(const core::Client& c, const Oauth2QCMRequest& req);
Result<core::Query> BuildOauth2InfoQuery(const Oauth2InfoRequest& req);
Result<core::Answer<Oauth2InfoResponse>> GetOauth2Info(const core::Client& c, const Oauth2InfoRequest& req);
// Exposed separately so a request can be checked without a client; CreateQcmBrandProfile calls it
// first.
Status validateQcmBrandProfileCreate(const QcmBrandProfileCreateRequest& req);
Result<core::Answer<QcmBrandProfileCreateResponse>> CreateQcmBrandProfile(const core::Client& c,
                                                                          const QcmBrandProfileCreateRequest& req);
Result<core::Query> BuildQcmBrandProfileGetQuery(const QcmBrandProfileGetRequest& req);
Result<core::Answer<QcmBrandProfileGetResponse>> GetQcmBrandProfile(const core::Client& c,
                                                                    const QcmBrandProfileGetRequest& req);

// ---- anchors -------------------------------------------------------------------------------

struct QcmAnchorCreateSummary {
  // The create answer is a flat summary; the listed QcmAnchor adds call-to-action, coupon, pixel
  // and preview fields.
  std::string anchor_id, status, anchor_type, anchor_sub_type, anchor_title, anchor_name, anchor_sub_title,
      country_code, thumbnail_url;
};
QZ_JSON(QcmAnchorCreateSummary, anchor_id, status, anchor_type, anchor_sub_type, anchor_title, anchor_name,
        anchor_sub_title, country_code, thumbnail_url)

struct QcmAnchorCallToAction {
  // All five links are strings; which of them must be set is not checked here.
  std::string landing_page_url, ios_download_link, ios_deep_link, android_download_link, android_deep_link;
};
QZ_JSON(QcmAnchorCallToAction, landing_page_url, ios_download_link, ios_deep_link, android_download_link,
        android_deep_link)
struct QcmAnchorCouponLink {
  double discount = 0;
  std::string coupon_url, coupon_code;
};
QZ_JSON(QcmAnchorCouponLink, discount, coupon_url, coupon_code)

struct QcmAnchor {
  // call_to_action and coupon_link are optional sub-records; the rest are strings.
  std::string anchor_id, status, anchor_type, anchor_sub_type, country_code;
  std::optional<QcmAnchorCallToAction> call_to_action;
  std::string anchor_title, anchor_name, anchor_sub_title, thumbnail_url;
  std::optional<QcmAnchorCouponLink> coupon_link;
  // pixel_id and both preview URLs appear only on the listed anchor, not in the create summary.
  std::string pixel_id, creator_preview_url, advertiser_preview_url;
};
QZ_JSON(QcmAnchor, anchor_id, status, anchor_type, anchor_sub_type, country_code, call_to_action, anchor_title,
        anchor_name, anchor_sub_title, thumbnail_url, coupon_link, pixel_id, creator_preview_url,
        advertiser_preview_url)

struct QcmAnchorGetResponse {
  std::vector<QcmAnchor> anchors;
  std::optional<PageInfo> page_info;
};
QZ_JSON(QcmAnchorGetResponse, anchors, page_info)

struct QcmAnchorGetRequest {
  // Query-only; AnchorIDs may be empty.
  std::string QZOQCMAccountID;
  std::vector<std::string> AnchorIDs;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct QcmAnchorDeleteRequest {
  // Unlike the get request, this one is JSON-marshalled and validated for both ids.
  std::string qzo_qcm_account_id, anchor_id;
  Status Validate() const;
};
// Marshalled into the delete POST body.
QZ_JSON(QcmAnchorDeleteRequest, qzo_qcm_account_id, anchor_id)
struct QcmAnchorDeleteResponse {};
// Has no fields; DeleteQcmAnchor decodes it under ObjectOrNull.
QZ_JSON_NAMED_FIELDS(QcmAnchorDeleteResponse, "qzo.QcmAnchorDeleteResponse")

// The creation body is the user's JSON object, posted as merged.
inline constexpr std::string_view qcmAnchorCreateRequiredFields[] = {
    "qzo_qcm_account_id", "anchor_type", "country_code", "call_to_action", "anchor_title", "anchor_name", "upload_type"};

// Takes the raw body text, checked against qcmAnchorCreateRequiredFields, rather than a typed
// request.
Status ValidateQcmAnchorCreateBody(std::string_view body);
// The body is posted as the caller built it once the field check passes.
Result<core::Answer<QcmAnchorCreateSummary>> CreateQcmAnchor(const core::Client& c, std::string_view body);
Result<core::Query> BuildQcmAnchorGetQuery(const QcmAnchorGetRequest& req);
Result<core::Answer<QcmAnchorGetResponse>> GetQcmAnchors(const core::Client& c, const QcmAnchorGetRequest& req);
Result<core::Answer<QcmAnchorDeleteResponse>> DeleteQcmAnchor(const core::Client& c, const QcmAnchorDeleteRequest& req);

// ---- marketplace campaigns -----------------------------------------------------------------

struct QcmCampaignCreateRequest {
  // CreateQcmCampaign checks only qzo_qcm_account_id; every other member is left to the endpoint.
  std::string qzo_qcm_account_id, campaign_type, brand_profile_id, brand_name, campaign_name, campaign_description,
      anchor_id;
  // advertiser_ids and handle_names are lists that may be empty.
  std::vector<std::string> advertiser_ids;
  // The optional members let an unset day count or notification flag differ from 0 or false in the
  // request.
  std::optional<int64_t> default_flarix_ads_requested_authorization_days;
  std::vector<std::string> handle_names;
  std::optional<bool> send_notification;
  // campaign_id and business_account_handle also exist on the create request and are marshalled
  // with the rest.
  std::string campaign_id, business_account_handle;
};
QZ_JSON_OMITEMPTY(QcmCampaignCreateRequest, qzo_qcm_account_id, campaign_type, brand_profile_id, brand_name,
                  campaign_name, campaign_description, anchor_id, advertiser_ids,
                  default_flarix_ads_requested_authorization_days, handle_names, send_notification, campaign_id,
                  business_account_handle)

struct QcmCampaignUpdateRequest {
  // UpdateQcmCampaign requires the three strings; the handle and advertiser lists and the flag are
  // optional.
  std::string qzo_qcm_account_id, campaign_id, campaign_type;
  std::vector<std::string> handle_names;
  // send_notification stays unset unless the caller sets it.
  std::optional<bool> send_notification;
  std::vector<std::string> advertiser_ids;
};
QZ_JSON_OMITEMPTY(QcmCampaignUpdateRequest, qzo_qcm_account_id, campaign_id, campaign_type, handle_names,
                  send_notification, advertiser_ids)

struct QcmCampaignLinkRequest {
  // LinkQcmCampaign requires all four strings.
  std::string qzo_qcm_account_id, campaign_id, video_id, action;
};
QZ_JSON_OMITEMPTY(QcmCampaignLinkRequest, qzo_qcm_account_id, campaign_id, video_id, action)

struct QcmCampaignDM {
  std::string business_account_handle;
  // dm_allowed is std::optional; test it before use.
  std::optional<bool> dm_allowed;
};
QZ_JSON(QcmCampaignDM, business_account_handle, dm_allowed)

struct QcmCampaignCreateResponse {
  // Carries the created campaign's fields plus failed_handle_names and an optional dm_info.
  std::string campaign_id, brand_name, campaign_name;
  std::vector<std::string> handle_names;
  std::string campaign_description, anchor_id;
  std::vector<std::string> advertiser_ids;
  // The day count uses json::Int, unlike the std::optional<int64_t> of the create request.
  json::Int flarix_ads_requested_authorization_days;
  std::string invite_link, create_time, campaign_type, brand_profile_id;
  std::vector<std::string> country_codes, failed_handle_names;
  // dm_info is optional; test it before use.
  std::optional<QcmCampaignDM> dm_info;
};
QZ_JSON(QcmCampaignCreateResponse, campaign_id, brand_name, campaign_name, handle_names, campaign_description,
        anchor_id, advertiser_ids, flarix_ads_requested_authorization_days, invite_link, create_time, campaign_type,
        brand_profile_id, country_codes, failed_handle_names, dm_info)

struct QcmCampaignUpdateResponse {
  // Same shape as the create answer, with update_time added and no dm_info.
  std::string campaign_id, brand_name, campaign_name;
  std::vector<std::string> handle_names;
  std::string campaign_description, anchor_id;
  std::vector<std::string> advertiser_ids;
  json::Int flarix_ads_requested_authorization_days;
  std::string invite_link, create_time, update_time, campaign_type, brand_profile_id;
  std::vector<std::string> country_codes, failed_handle_names;
};
QZ_JSON(QcmCampaignUpdateResponse, campaign_id, brand_name, campaign_name, handle_names, campaign_description,
        anchor_id, advertiser_ids, flarix_ads_requested_authorization_days, invite_link, create_time, update_time,
        campaign_type, brand_profile_id, country_codes, failed_handle_names)

struct QcmCampaign {
  // The listed campaign also carries video_ids, absent from the create and update answers, but has
  // no failed_handle_names.
  std::string campaign_id, campaign_type, brand_profile_id, brand_name, campaign_name;
  std::vector<std::string> handle_names;
  std::string campaign_description, anchor_id;
  std::vector<std::string> video_ids, advertiser_ids;
  json::Int flarix_ads_requested_authorization_days;
  std::string invite_link, create_time;
  std::vector<std::string> country_codes;
};
QZ_JSON(QcmCampaign, campaign_id, campaign_type, brand_profile_id, brand_name, campaign_name, handle_names,
        campaign_description, anchor_id, video_ids, advertiser_ids, flarix_ads_requested_authorization_days,
        invite_link, create_time, country_codes)

struct QcmCampaignListResponse {
  std::vector<QcmCampaign> campaigns;
  // Both page_info and dm_info are optional in the list answer.
  std::optional<QcmPageInfo> page_info;
  std::optional<QcmCampaignDM> dm_info;
};
QZ_JSON(QcmCampaignListResponse, campaigns, page_info, dm_info)

struct QcmCampaignLinkResponse {
  // number_of_requests uses json::Int; last_reminded_timestamp stays a string.
  std::string video_id, status, last_reminded_timestamp;
  json::Int number_of_requests;
  std::string campaign_type;
};
QZ_JSON(QcmCampaignLinkResponse, video_id, status, last_reminded_timestamp, number_of_requests, campaign_type)

struct QcmCampaignLinkVideoInfo {
  // The status record adds campaign_id and link_request_id to the fields of
  // QcmCampaignLinkResponse.
  std::string video_id, status, campaign_id, last_reminded_timestamp;
  json::Int number_of_requests;
  std::string campaign_type, link_request_id;
};
QZ_JSON(QcmCampaignLinkVideoInfo, video_id, status, campaign_id, last_reminded_timestamp, number_of_requests,
        campaign_type, link_request_id)
struct QcmCampaignLinkStatusResponse {
  std::vector<QcmCampaignLinkVideoInfo> video_infos;
  std::optional<PageInfo> page_info;
};
QZ_JSON(QcmCampaignLinkStatusResponse, video_infos, page_info)

struct QcmCampaignListRequest {
  // Query-only; CampaignType is an optional filter sent through text.
  std::string QZOQCMAccountID;
  std::vector<std::string> CampaignIDs;
  std::string CampaignType;
  int64_t Page = 0;
  int64_t PageSize = 0;
};
// Adds HandleNames to the campaign filters of QcmCampaignListRequest.
struct QcmCampaignLinkStatusRequest {
  std::string QZOQCMAccountID;
  std::vector<std::string> CampaignIDs, HandleNames;
  std::string CampaignType;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// List and link status build queries; create, update and link check their strings inline rather
// than through a Validate method.
Result<core::Query> BuildQcmCampaignListQuery(const QcmCampaignListRequest& req);
Result<core::Answer<QcmCampaignListResponse>> ListQcmCampaign(const core::Client& c, const QcmCampaignListRequest& req);
Result<core::Answer<QcmCampaignCreateResponse>> CreateQcmCampaign(const core::Client& c,
                                                                  const QcmCampaignCreateRequest& req);
Result<core::Answer<QcmCampaignUpdateResponse>> UpdateQcmCampaign(const core::Client& c,
                                                                  const QcmCampaignUpdateRequest& req);
Result<core::Answer<QcmCampaignLinkResponse>> LinkQcmCampaign(const core::Client& c, const QcmCampaignLinkRequest& req);
Result<core::Query> BuildQcmCampaignLinkStatusQuery(const QcmCampaignLinkStatusRequest& req);
Result<core::Answer<QcmCampaignLinkStatusResponse>> GetQcmCampaignLinkStatus(const core::Client& c,
                                                                             const QcmCampaignLinkStatusRequest& req);

// ---- creator discovery ---------------------------------------------------------------------

struct QcmCreatorDiscoverRequest {
  // BuildQcmCreatorDiscoverQuery requires QZOQCMAccountID and a non-empty CountryCodes; all other
  // members are filters.
  std::string QZOQCMAccountID;
  std::vector<std::string> CountryCodes, StateProvinces, ContentLabelIDs, IndustryLabelIDs;
  // The numeric filters are optional doubles, so a min without a max sends a one-sided range.
  std::optional<double> MinFollowers, MaxFollowers;
  // Languages is a plain list filter sent as languages.
  std::vector<std::string> Languages;
  std::optional<double> MinCreatorPrice, MaxCreatorPrice;
  std::string CreatorPriceCurrency;
  std::optional<double> MinAvgViews, MaxAvgViews, MinMedianViews, MaxMedianViews, MinEngagementRate,
      MaxEngagementRate;
  std::vector<std::string> FollowerCountryCodes;
  // The gender ratio, age, keyword and sort settings are free strings sent through text without
  // checks.
  std::string FollowerGenderRatio, FollowerAge, KeywordSearch, SortField, SortOrder;
  // Page and PageSize are plain int64_t and go through positive, unlike the optional filters.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct QcmDiscoveredCreator {
  std::string handle_name, display_name, profile_image;
  // A discovered creator holds only names and counts; rates and prices come from the public
  // profile lookup.
  int64_t followers_count = 0, following_count = 0, likes_count = 0, videos_count = 0;
};
QZ_JSON(QcmDiscoveredCreator, handle_name, display_name, profile_image, followers_count, following_count, likes_count,
        videos_count)
struct QcmCreatorDiscoverResponse {
  std::vector<QcmDiscoveredCreator> creators;
  std::optional<QcmPageInfo> page_info;
};
QZ_JSON(QcmCreatorDiscoverResponse, creators, page_info)

Result<core::Query> BuildQcmCreatorDiscoverQuery(const QcmCreatorDiscoverRequest& req);
Result<core::Answer<QcmCreatorDiscoverResponse>> GetQcmCreatorDiscover(const core::Client& c,
                                                                       const QcmCreatorDiscoverRequest& req);

// ---- creator profiles, status and category labels ------------------------------------------

struct QcmCreatorStatusRequest {
  // Query-only; HandleNames must not be empty.
  std::string QZOQCMAccountID;
  std::vector<std::string> HandleNames;
};
struct OnboardingStatus {
  std::string handle_name, status;
};
QZ_JSON(OnboardingStatus, handle_name, status)
struct QcmCreatorStatusResponse {
  // Entries are not matched to the requested handles here.
  std::vector<OnboardingStatus> onboarding_status;
};
QZ_JSON(QcmCreatorStatusResponse, onboarding_status)

struct QcmCreatorPublicRequest {
  // Query-only; both strings are required.
  std::string QZOQCMAccountID, HandleName;
};
struct QcmCreatorPublicResponse {
  std::string handle_name, display_name, profile_image, bio;
  int64_t followers_count = 0, following_count = 0, videos_count = 0, likes_count = 0;
  // Unlike a discovered creator, this answer includes creator_id, median views, the engagement
  // rate, and a price with its currency.
  std::string creator_id;
  int64_t median_views = 0;
  double engagement_rate = 0, creator_price = 0;
  std::string currency;
  // Marketplace labels use CreatorLabel, with string ids.
  std::vector<CreatorLabel> industry_labels, content_labels;
};
QZ_JSON(QcmCreatorPublicResponse, handle_name, display_name, profile_image, bio, followers_count, following_count,
        videos_count, likes_count, creator_id, median_views, engagement_rate, creator_price, currency, industry_labels,
        content_labels)

struct QcmCreatorPublicVideoListRequest {
  // Query-only; the account id and handle are required, VideoIDs is an optional filter, and Cursor
  // and Limit page the list.
  std::string QZOQCMAccountID, HandleName;
  std::vector<std::string> VideoIDs;
  int64_t Cursor = 0;
  int64_t Limit = 0;
};
struct QcmPublicPost {
  std::string display_name, video_id, thumbnail_url, embed_url, caption;
  // Counters start at 0, like those of AuthorizedPost.
  int64_t likes = 0, comments = 0, shares = 0, favorites = 0, video_views = 0;
  std::string create_time;
  std::vector<std::string> caption_hashtags, mentioned_accounts;
  std::string collaboration_status;
};
QZ_JSON(QcmPublicPost, display_name, video_id, thumbnail_url, embed_url, caption, likes, comments, shares, favorites,
        video_views, create_time, caption_hashtags, mentioned_accounts, collaboration_status)
struct QcmPagePublic {
  // Cursor-style paging nested under page_info, unlike the top-level pair of the authorized video
  // list.
  bool has_more = false;
  int64_t cursor = 0;
};
QZ_JSON(QcmPagePublic, has_more, cursor)
struct QcmCreatorPublicVideoListResponse {
  std::vector<QcmPublicPost> posts;
  // Optional, so check it before reading has_more or cursor.
  std::optional<QcmPagePublic> page_info;
};
QZ_JSON(QcmCreatorPublicVideoListResponse, posts, page_info)

struct QcmCategoryLabelRequest {
  // Query-only; both values are required and are sent as label_type and the account id.
  std::string QZOQCMAccountID, LabelType;
};
struct QcmCategoryLabelResponse {
  // The answer has slots for both label kinds.
  std::vector<CreatorLabel> industry_labels, content_labels;
};
QZ_JSON(QcmCategoryLabelResponse, industry_labels, content_labels)

Result<core::Query> BuildQcmCreatorStatusQuery(const QcmCreatorStatusRequest& req);
Result<core::Answer<QcmCreatorStatusResponse>> GetQcmCreatorStatus(const core::Client& c,
                                                                   const QcmCreatorStatusRequest& req);
Result<core::Query> BuildQcmCreatorPublicQuery(const QcmCreatorPublicRequest& req);
Result<core::Answer<QcmCreatorPublicResponse>> GetQcmCreatorPublic(const core::Client& c,
                                                                   const QcmCreatorPublicRequest& req);
Result<core::Query> BuildQcmCreatorPublicVideoListQuery(const QcmCreatorPublicVideoListRequest& req);
Result<core::Answer<QcmCreatorPublicVideoListResponse>> GetQcmCreatorPublicVideoList(
    const core::Client& c, const QcmCreatorPublicVideoListRequest& req);
Result<core::Query> BuildQcmCategoryLabelQuery(const QcmCategoryLabelRequest& req);
Result<core::Answer<QcmCategoryLabelResponse>> GetQcmCategoryLabel(const core::Client& c,
                                                                   const QcmCategoryLabelRequest& req);

// ---- rankings and reports ------------------------------------------------------------------

struct QcmRankRequest {
  // The six strings and the paging values are the inputs of BuildQcmRankQuery.
  std::string QZOQCMAccountID, RankingType, TimePeriod, TimePeriodLookback, LabelID, CountryCode;
  int64_t Page = 0;
  int64_t PageSize = 0;
};
// One ranked creator; the field here is handle, not handle_name as elsewhere.
struct QcmRankCreator {
  std::string ranking_change, profile_image, country, handle, display_name;
  std::vector<CreatorLabel> industry_labels, content_labels;
  // score and engagement_rate are plain doubles, while the branded-content figures, the starting
  // price and follower growth are optional and need has_value checks.
  double score = 0;
  int64_t number_of_followers = 0;
  std::optional<int64_t> branded_content_video_views;
  std::optional<double> branded_content_engagement_rate;
  int64_t total_video_views = 0;
  double engagement_rate = 0;
  // starting_price is an optional int64_t, while its currency is a plain string that may be empty.
  std::optional<int64_t> starting_price;
  std::string starting_price_currency;
  std::optional<int64_t> follower_growth;
};
QZ_JSON(QcmRankCreator, ranking_change, profile_image, country, handle, display_name, industry_labels, content_labels,
        score, number_of_followers, branded_content_video_views, branded_content_engagement_rate, total_video_views,
        engagement_rate, starting_price, starting_price_currency, follower_growth)
struct QcmRankResponse {
  std::vector<QcmRankCreator> creators;
  // last_updated_at is kept as a string.
  std::string last_updated_at;
  std::optional<QcmPageInfo> page_info;
};
QZ_JSON(QcmRankResponse, creators, last_updated_at, page_info)

struct QcmReportRequest {
  // CountryCode sits after the paging values in the struct; StartDate and EndDate are strings.
  std::string QZOQCMAccountID, CampaignID, StartDate, EndDate;
  int64_t Page = 0;
  int64_t PageSize = 0;
  std::string CountryCode;
};
// The videos keep every metric the platform sends (more than 80 per video).
struct QcmReportResponse {
  // The campaign-level fields are strings; page_info is optional.
  std::string qzo_qcm_account_id, campaign_id, country_code, campaign_type, campaign_channel_type;
  std::optional<PageInfo> page_info;
  // Each video is a map from metric name to json::Any; use find to test for a metric, since
  // std::map's operator[] inserts a missing key.
  std::vector<std::map<std::string, json::Any>> videos;
};
QZ_JSON(QcmReportResponse, qzo_qcm_account_id, campaign_id, country_code, campaign_type, campaign_channel_type,
        page_info, videos)

Result<core::Query> BuildQcmRankQuery(const QcmRankRequest& req);
// Rankings and reports return the same Result and Answer shape as the other lookups.
Result<core::Answer<QcmRankResponse>> GetQcmRank(const core::Client& c, const QcmRankRequest& req);
Result<core::Query> BuildQcmReportQuery(const QcmReportRequest& req);
Result<core::Answer<QcmReportResponse>> GetQcmReport(const core::Client& c, const QcmReportRequest& req);

}  // namespace qz::api::qzo
