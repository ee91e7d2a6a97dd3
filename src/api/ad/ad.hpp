// Ads: reads (GET /ad/get/, GET /ad/review_info/).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/api.hpp"

namespace qz::api::ad {

// ---- ad get -----------------------------------------------------------------------------

struct AdGetFilter {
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
  std::string creation_filter_start_time;
  std::string creation_filter_end_time;
  std::string modified_after;
};
QZ_JSON_OMITEMPTY(AdGetFilter, campaign_ids, adgroup_ids, ad_ids, ad_ids_v2, campaign_system_origins,
                  buying_types, primary_status, secondary_status, objective_type, optimization_goal,
                  creative_material_mode, destination, campaign_automation_type,
                  creation_filter_start_time, creation_filter_end_time, modified_after)

struct AdGetRequest {
  std::string AdvertiserID;
  std::vector<std::string> Fields;
  std::vector<std::string> ExcludeFieldTypesInResponse;
  std::optional<AdGetFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct AdInfo {
  std::string advertiser_id, campaign_id, campaign_name, campaign_automation_type, campaign_system_origin,
      adgroup_id, adgroup_name, auvana_ad_id, ad_id, ad_id_v2, ad_name, ad_format, ad_text, call_to_action,
      call_to_action_id, card_id, landing_page_url, video_id, identity_id, identity_type, operation_status,
      secondary_status, create_time, modify_time;
  bool is_aco = false;
  bool is_new_structure = false;
};
QZ_JSON(AdInfo, advertiser_id, campaign_id, campaign_name, campaign_automation_type, campaign_system_origin,
        adgroup_id, adgroup_name, auvana_ad_id, ad_id, ad_id_v2, ad_name, ad_format, ad_text, call_to_action,
        call_to_action_id, card_id, landing_page_url, video_id, identity_id, identity_type, operation_status,
        secondary_status, create_time, modify_time, is_aco, is_new_structure)

struct PageInfo {
  int64_t page = 0;
  int64_t page_size = 0;
  int64_t total_number = 0;
  int64_t total_page = 0;
};
QZ_JSON(PageInfo, page, page_size, total_number, total_page)

struct AdGetResponse {
  std::vector<AdInfo> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(AdGetResponse, list, page_info)

bool adGetFilterEmpty(const AdGetFilter& f);
Result<core::Query> BuildAdGetQuery(const AdGetRequest& req);
Result<core::Answer<AdGetResponse>> GetAd(const core::Client& c, const AdGetRequest& req);

// ---- ad review-info ---------------------------------------------------------------------

struct ReviewInfoRequest {
  std::string AdvertiserID;
  std::vector<std::string> AdIDs;
  std::string Lang;
};

struct ImageContent { std::string image_id; };
QZ_JSON(ImageContent, image_id)
struct VideoContent { std::string video_id; };
QZ_JSON(VideoContent, video_id)
struct CarouselMusicContent { std::string music_id; };
QZ_JSON(CarouselMusicContent, music_id)

struct ContentInfo {
  std::optional<ImageContent> image_content;
  std::optional<VideoContent> video_content;
  std::string text_content;
  std::string content_type;
  std::optional<CarouselMusicContent> carousel_music_content;
};
QZ_JSON(ContentInfo, image_content, video_content, text_content, content_type, carousel_music_content)

struct RejectInfo {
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
  json::Any last_audit_time;
  std::vector<RejectInfo> reject_info;
};
QZ_JSON(ReviewInfo, ad_id, is_approved, review_status, appeal_status, forbidden_placements, forbidden_ages,
        forbidden_locations, forbidden_operation_systems, last_audit_time, reject_info)

struct ReviewInfoResponse {
  std::map<std::string, ReviewInfo> ad_review_map;
  // The review records, in the map's order.
  std::vector<ReviewInfo> Items() const;
};
QZ_JSON(ReviewInfoResponse, ad_review_map)

Result<core::Query> BuildReviewInfoQuery(const ReviewInfoRequest& req);
Result<core::Answer<ReviewInfoResponse>> GetReviewInfo(const core::Client& c, const ReviewInfoRequest& req);

}  // namespace qz::api::ad
