// The `blockedword` group's shared flags.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::blockedword {

inline constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                                   .usage = "Print body and exit without calling Quazel"};
inline constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Task ID (required)", .required = true};

}  // namespace qz::cmd::blockedword
