// The `ad` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::ad {

extern const cli::Command Cmd;
extern const cli::Command getCmd;
extern const cli::Command reviewInfoCmd;
extern const cli::Command acoCmd;                     // ad aco
extern const cli::Command acoGetCmd;
extern const cli::Command acoCreateCmd;
extern const cli::Command acoUpdateCmd;
extern const cli::Command acoMaterialStatusCmd;       // ad aco material-status
extern const cli::Command acoMaterialStatusUpdateCmd;

}  // namespace qz::cmd::ad
