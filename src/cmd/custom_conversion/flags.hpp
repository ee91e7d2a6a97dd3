// Flags the custom-conversion commands share.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::custom_conversion {

// Marked required, so delete, get and update, which each list it, all need an ID.
inline constexpr cli::Flag kCustomConversionID{.name = "custom-conversion-id", .usage = "Custom Conversion ID", .required = true};
// Required like kEventSourceID; get and list always take the two flags as a pair.
inline constexpr cli::Flag kEventSourceType{.name = "event-source-type", .usage = "PIXEL or APP", .required = true};
inline constexpr cli::Flag kEventSourceID{.name = "event-source-id", .usage = "Pixel ID, or the SAN app's app_platform_id", .required = true};
// Bool flag that delete and update both use for their dry-run form.
inline constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request body and exit; do not call API"};

}  // namespace qz::cmd::custom_conversion
