// The one flag of the recommendation commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::delivery {

inline constexpr cli::Flag kAdgroupID{.name = "adgroup-id", .kind = cli::FlagKind::StringSlice, .usage = "Ad group IDs (max 20; repeatable or comma-separated)", .required = true};

}  // namespace qz::cmd::delivery
