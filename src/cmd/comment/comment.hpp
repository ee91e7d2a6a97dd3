// The `comment` group's shared flags.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::comment {

// Shared by delete, post and status-update through their DryRunForm. task create declares its own
// dry-run flag instead.
inline constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                                   .usage = "Print body and exit; do not call API"};
inline constexpr cli::Flag kAdID{.name = "ad-id", .usage = "Ad ID (required)", .required = true};
inline constexpr cli::Flag kQuazelItemID{.name = "quazel-item-id", .usage = "Quazel video ID (required)",
                                         .required = true};
inline constexpr cli::Flag kIdentityType{.name = "identity-type", .usage = "CUSTOMIZED_USER / QZ_USER (required)",
                                         .required = true};
inline constexpr cli::Flag kIdentityID{.name = "identity-id", .usage = "Identity ID (required)", .required = true};
inline constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Task ID (required)", .required = true};
// An optional integer used by both list and reference. The default of 1 exists only in the usage
// text.
inline constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};

}  // namespace qz::cmd::comment
