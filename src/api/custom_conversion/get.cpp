/*
 * Reads one custom conversion by ID through GET /custom_conversion/get/ and chooses which of its
 * two activity status fields to report. BuildGetQuery needs all four fields: the event source type
 * and ID as well as the advertiser and conversion IDs.
 */
#include "api/custom_conversion/custom_conversion.hpp"

namespace qz::api::custom_conversion {

// For example, an empty activity_status with activity_info holding "ACTIVE" returns "ACTIVE"; a
// non-empty top-level value wins even if activity_info holds something else.
std::string CustomConversion::CurrentActivityStatus() const {
  if (!activity_status.empty()) return activity_status;
  if (activity_info) return activity_info->activity_status;
  return {};
}

Result<core::Query> BuildGetQuery(const GetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.CustomConversionID.empty()) return fail("custom_conversion_id is required");
  if (req.EventSourceType.empty()) return fail("event_source_type is required (PIXEL or APP)");
  if (req.EventSourceID.empty()) return fail("event_source_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("custom_conversion_id", req.CustomConversionID)
      .set("event_source_type", req.EventSourceType)
      .set("event_source_id", req.EventSourceID);
  return q.take();
}

Result<core::Answer<CustomConversion>> Get(const core::Client& c, const GetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildGetQuery(req));
  return core::decodeAnswer<CustomConversion>(c.Get("/custom_conversion/get/", query));
}

}  // namespace qz::api::custom_conversion
