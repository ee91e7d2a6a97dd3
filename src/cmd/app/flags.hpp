// Flags the app commands share.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::app {

// Required in every command that lists it.
inline constexpr cli::Flag kAppID{.name = "app-id", .usage = "App ID (from 'qzcli app list')", .required = true};
// Optional and sent as given; the partner name is not checked locally.
inline constexpr cli::Flag kPartner{.name = "partner", .usage = "Tracking partner (e.g. AppsFlyer, Adjust, Kochava)"};
// The two tracking flags are combined by trackingInput and omitted together when both are empty.
inline constexpr cli::Flag kTrackingClickURL{.name = "tracking-click-url", .usage = "Click tracking URL (tracking_url.click_url)"};
inline constexpr cli::Flag kTrackingImpressionURL{.name = "tracking-impression-url", .usage = "Impression tracking URL (tracking_url.impression_url)"};
// Used as the override for body.quazel_app_id in the event-reporting commands.
inline constexpr cli::Flag kQuazelAppID{.name = "quazel-app-id", .usage = "The platform's app ID (overrides body.quazel_app_id; NOT the advertiser ID)"};
// Bool flag used by create in place of cli::kDryRun; batch lists cli::kDryRun instead.
inline constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request body and exit; do not call API"};

}  // namespace qz::cmd::app
