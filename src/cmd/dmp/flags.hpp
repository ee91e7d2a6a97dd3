// Flags several `dmp` commands share.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::dmp {

// For the commands that send a typed request: the dry run shows that request.
inline constexpr cli::Flag kDryRunRequest{.name = "dry-run", .kind = cli::FlagKind::Bool,
                                          .usage = "Print the request body and exit; do not call API"};

}  // namespace qz::cmd::dmp
