// The `ad` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::ad {

extern const cli::Command Cmd;
extern const cli::Command getCmd;
extern const cli::Command reviewInfoCmd;

}  // namespace qz::cmd::ad
