// The `blockedword` group's shared flags.
#pragma once

#include "cli/command.hpp"
#include "cli/runtime.hpp"

namespace qz::cmd::blockedword {

inline constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                                   .usage = "Print body and exit without calling Quazel"};
// Its dry run: the request under the plain banner.
inline constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};
inline constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Task ID (required)", .required = true};

}  // namespace qz::cmd::blockedword
