// The `adgroup` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::adgroup {

extern const cli::Command Cmd;
extern const cli::Command appealCmd;
extern const cli::Command getCmd;
extern const cli::Command quotaCmd;
extern const cli::Command reviewInfoCmd;
extern const cli::Command rfCmd;  // adgroup rf
extern const cli::Command rfCreateCmd;
extern const cli::Command rfUpdateCmd;
extern const cli::Command rfEstimatedInfoCmd;

}  // namespace qz::cmd::adgroup
