/*
 * Builds the older GET form of the custom anchor video list lookup. Here the video list travels
 * inside the query string instead of a body. The query builder checks three IDs and a non-empty
 * list, and the call decodes the returned items.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Result<core::Query> BuildLegacyCustomAnchorVideoListGetQuery(const LegacyCustomAnchorVideoListRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.CampaignID.empty()) return fail("campaign_id is required");
  if (req.CampaignCustomAnchorVideoID.empty()) return fail("campaign_custom_anchor_video_id is required");
  // Only the list's emptiness is checked; the fields of each input are not.
  if (req.List.empty()) return fail("custom_anchor_video_list is required (max size 20)");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("campaign_id", req.CampaignID)
      .set("campaign_custom_anchor_video_id", req.CampaignCustomAnchorVideoID)
      .record("custom_anchor_video_list", req.List);
  return q.take();
}

Result<core::Answer<LegacyCustomAnchorVideoListGetResponse>> GetLegacyCustomAnchorVideoList(
    const core::Client& c, const LegacyCustomAnchorVideoListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildLegacyCustomAnchorVideoListGetQuery(req));
  return core::decodeAnswer<LegacyCustomAnchorVideoListGetResponse>(c.Get("/ordala/custom_anchor_video_list/get/", query));
}

}  // namespace qz::api::ordala
