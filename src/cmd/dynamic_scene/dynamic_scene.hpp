// The `dynamic-scene` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::dynamic_scene {

extern const cli::Command Cmd;
extern const cli::Command getCmd;
extern const cli::Command materialSubmitCmd;
extern const cli::Command reportCmd;
extern const cli::Command reportGetCmd;
extern const cli::Command taskCmd;
extern const cli::Command taskCreateCmd;
extern const cli::Command taskGetCmd;

}  // namespace qz::cmd::dynamic_scene
