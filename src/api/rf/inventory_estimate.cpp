/*
 * Builds and sends the reach and frequency inventory estimate. The query builder checks, in a
 * fixed order, the advertiser, the audience with its location ids, the schedule, the frequency
 * pair and the objective. Only then does it add the optional purchase and campaign fields.
 */
#include "api/rf/rf.hpp"

namespace qz::api::rf {

Result<core::Query> BuildInventoryEstimateQuery(const InventoryEstimateRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (!req.Audience) return fail("audience_info is required");
  // This runs only after the audience was found present, so the dereference relies on the previous
  // check.
  if (req.Audience->location_ids.empty()) return fail("audience_info.location_ids is required");
  if (req.ScheduleStartTime.empty()) return fail("schedule_start_time is required");
  if (req.ScheduleEndTime.empty()) return fail("schedule_end_time is required");
  // Zero counts as unset for both frequency fields, while a negative value passes these checks.
  if (req.Frequency == 0) return fail("frequency is required");
  if (req.FrequencySchedule == 0) return fail("frequency_schedule is required");
  if (req.ObjectiveType.empty()) return fail("objective_type is required");
  core::QueryBuilder q;
  // Fields checked above go through set, integer or record; the unchecked ones go through text,
  // positive or positiveNumber.
  q.set("advertiser_id", req.AdvertiserID)
      .record("audience_info", *req.Audience)
      .set("schedule_start_time", req.ScheduleStartTime)
      .set("schedule_end_time", req.ScheduleEndTime)
      .integer("frequency", req.Frequency)
      .integer("frequency_schedule", req.FrequencySchedule)
      .set("objective_type", req.ObjectiveType)
      .text("cpv_video_duration", req.CPVVideoDuration)
      .text("feed_type", req.FeedType)
      .text("rf_purchased_type", req.RFPurchasedType)
      .positiveNumber("budget", req.Budget)
      .positive("purchased_impression", req.PurchasedImpression)
      .positive("purchased_reach", req.PurchasedReach)
      .text("rf_campaign_type", req.RFCampaignType);
  return q.take();
}

Result<core::Answer<InventoryEstimateResponse>> GetInventoryEstimate(const core::Client& c,
                                                                     const InventoryEstimateRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildInventoryEstimateQuery(req));
  return core::decodeAnswer<InventoryEstimateResponse>(c.Get("/rf/inventory/estimate/", query));
}

}  // namespace qz::api::rf
