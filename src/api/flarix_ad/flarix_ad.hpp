// Flarix Ads recommendations (/flarix_ad/recommend/): the video posts of a creator-marketplace
// account scored for promotion.
#pragma once

#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::flarix_ad {

struct RecommendRequest {
  std::string QCMAccountID;
  std::vector<std::string> VideoIDs;
  std::vector<std::string> ExcludeVideoIDs;
  std::string Time;
  std::string ObjectiveType;
};

struct RecommendedVideo {
  std::string recommendation_level, item_id, creator_handle, handle_name, embed_url, thumbnail_url, create_time;
  // The creator's handle, else the handle name.
  const std::string& CreatorName() const { return creator_handle.empty() ? handle_name : creator_handle; }
};
QZ_JSON(RecommendedVideo, recommendation_level, item_id, creator_handle, handle_name, embed_url, thumbnail_url,
        create_time)

struct RecommendResponse {
  std::vector<RecommendedVideo> videos;
};
QZ_JSON(RecommendResponse, videos)

Result<core::Query> BuildRecommendQuery(const RecommendRequest& req);
Result<core::Answer<RecommendResponse>> GetRecommend(const core::Client& c, const RecommendRequest& req);

}  // namespace qz::api::flarix_ad
