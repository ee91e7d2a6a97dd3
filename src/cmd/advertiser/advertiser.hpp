// The `advertiser` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::advertiser {

// The paging flags of the three list commands (the defaults named are the platform's).
inline constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
inline constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-50 (default 10)"};

}  // namespace qz::cmd::advertiser
