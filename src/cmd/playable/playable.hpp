// The `playable` group: playable creatives.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::playable {

extern const cli::Command Cmd;
extern const cli::Command deleteCmd;
extern const cli::Command getCmd;
extern const cli::Command saveCmd;
extern const cli::Command uploadCmd;
extern const cli::Command validateCmd;

}  // namespace qz::cmd::playable
