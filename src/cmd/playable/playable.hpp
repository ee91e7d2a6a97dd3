// The `playable` group: playable creatives.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::playable {

extern const cli::Node Cmd;
extern const cli::Node deleteCmd;
extern const cli::Node getCmd;
extern const cli::Node saveCmd;
extern const cli::Node uploadCmd;
extern const cli::Node validateCmd;

}  // namespace qz::cmd::playable
