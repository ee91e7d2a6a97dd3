// Events API 2.0 (POST /event/track/): events of every source (web pixel, offline event set,
// app, CRM event set), addressed by event_source and event_source_id.
#pragma once

#include <string_view>
#include <tuple>

#include "core/api.hpp"
#include "core/body.hpp"

namespace qz::api::event {

inline constexpr std::string_view trackRequiredFields[] = {"event_source", "event_source_id", "data"};
// data must also be a JSON array.
inline constexpr body::Check trackCheck{.required = trackRequiredFields, .array = "data"};

struct TrackSummary {};
QZ_JSON_NAMED_FIELDS(TrackSummary, "event.TrackSummary")

Status ValidateTrackBody(std::string_view body);
// Check the merged body and post it unchanged.
Result<core::Answer<TrackSummary>> Track(const core::Client& c, std::string_view body);

}  // namespace qz::api::event
