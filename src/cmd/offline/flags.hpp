// Flags the offline commands share.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::offline {

inline constexpr cli::Flag kEventSetID{.name = "event-set-id", .usage = "Offline Event set ID (from 'qzcli offline get')", .required = true};
inline constexpr cli::Flag kAutoTracking{.name = "auto-tracking", .kind = cli::FlagKind::Bool, .usage = "Use the set for ad tracking and attribution of new campaigns (sent only when given)"};
inline constexpr cli::Flag kSetDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request body and exit; do not call API"};
// The event-reporting commands' override of the body's event_set_id.
inline constexpr cli::Flag kEventSetIDOverride{.name = "event-set-id", .usage = "Offline Event set ID (overrides body.event_set_id)"};

}  // namespace qz::cmd::offline
