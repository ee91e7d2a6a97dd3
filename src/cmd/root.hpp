// The program's root command: the global flags, the top-level groups, then the runtime's
// `help` and `completion`.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd {

const cli::Node& Tree();
// The tree as descriptors (built on first use), for tools and checks that walk it.
const cli::Command& Root();

}  // namespace qz::cmd
