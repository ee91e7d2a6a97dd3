// The program's root command: the global flags, the top-level groups, then the runtime's
// `help` and `completion`.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd {

const cli::Command& Root();

}  // namespace qz::cmd
