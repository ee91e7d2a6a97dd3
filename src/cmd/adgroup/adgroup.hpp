// The `adgroup` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::adgroup {

// Cmd and rfCmd are defined with QZ_GROUP in adgroup.cpp. rfCmd nests rfCreateCmd, rfUpdateCmd and
// rfEstimatedInfoCmd under adgroup.
extern const cli::Node Cmd;
extern const cli::Node appealCmd;
extern const cli::Node getCmd;
extern const cli::Node quotaCmd;
extern const cli::Node reviewInfoCmd;
extern const cli::Node rfCmd;  // adgroup rf
extern const cli::Node rfCreateCmd;
extern const cli::Node rfUpdateCmd;
extern const cli::Node rfEstimatedInfoCmd;

}  // namespace qz::cmd::adgroup
