// The `ad` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::ad {

extern const cli::Node Cmd;
extern const cli::Node getCmd;
extern const cli::Node reviewInfoCmd;
extern const cli::Node acoCmd;                     // ad aco
extern const cli::Node acoGetCmd;
extern const cli::Node acoCreateCmd;
extern const cli::Node acoUpdateCmd;
extern const cli::Node acoMaterialStatusCmd;       // ad aco material-status
extern const cli::Node acoMaterialStatusUpdateCmd;

}  // namespace qz::cmd::ad
