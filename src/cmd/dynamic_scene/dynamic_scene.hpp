// The `dynamic-scene` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::dynamic_scene {

// These command nodes are defined in the group's sources and declared here so that the QZ_GROUP
// lists can refer to them by name.
extern const cli::Node Cmd;
extern const cli::Node getCmd;
extern const cli::Node materialSubmitCmd;
extern const cli::Node reportCmd;
extern const cli::Node reportGetCmd;
extern const cli::Node taskCmd;
extern const cli::Node taskCreateCmd;
extern const cli::Node taskGetCmd;

}  // namespace qz::cmd::dynamic_scene
