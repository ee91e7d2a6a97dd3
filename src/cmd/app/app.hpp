// What the app commands share.
#pragma once

#include <optional>
#include <string_view>

#include "api/app/app.hpp"

namespace qz::cmd::app {

// tracking_url from the two tracking flags: absent when both are empty.
inline std::optional<api::app::TrackingInput> trackingInput(std::string_view click, std::string_view impression) {
  if (click.empty() && impression.empty()) return std::nullopt;
  return api::app::TrackingInput{std::string(click), std::string(impression)};
}

// The one-line layout of an app (app info, app list).
void printAppLine(const api::app::App& a);

}  // namespace qz::cmd::app
