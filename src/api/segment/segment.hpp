// Streaming API audience segments: create or delete a segment (POST /segment/audience/) and
// add or remove hashed identifiers in batches (POST /segment/mapping/).
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "core/api.hpp"

namespace qz::api::segment {

struct AudienceRequest {
  std::string advertiser_id;
  std::string action;
  std::string custom_audience_name;
  std::string delete_audience_id;

  Status Validate() const;
};
QZ_JSON_FIELDS(AudienceRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("action", action, json::kOmitEmpty),
               QZ_JSON_KEY("custom_audience_name", custom_audience_name, json::kOmitEmpty),
               QZ_JSON_KEY("delete_audience_id", delete_audience_id, json::kOmitEmpty))

struct AudienceResponse {
  std::string audience_id;
};
QZ_JSON(AudienceResponse, audience_id)

// Any object (and null) decodes into it.
struct MappingSummary {};
QZ_JSON_NAMED_FIELDS(MappingSummary, "segment.MappingSummary")

// The required top-level keys of a mapping body, in the order they are reported.
inline constexpr std::string_view mappingRequiredFields[] = {"advertiser_ids", "id_schema", "batch_data"};

Result<core::Answer<AudienceResponse>> Audience(const core::Client& c, const AudienceRequest& req);

// validateBodyHasFields with mappingRequiredFields.
Status ValidateMappingBody(std::string_view body);
// Checks the merged body and posts it as it is.
Result<core::Answer<MappingSummary>> Mapping(const core::Client& c, std::string_view body);

}  // namespace qz::api::segment
