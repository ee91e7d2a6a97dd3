// The `campaign` group is shared: its own copy tasks, the Novaro subtree (`nvo`) and the
// Ordala subtree (`ordala`) hang below it.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::campaign {

extern const cli::Command Cmd;
extern const cli::Command copyCmd;    // campaign copy ...
extern const cli::Command nvoCmd;     // campaign nvo ...
extern const cli::Command ordalaCmd;  // campaign ordala ...

}  // namespace qz::cmd::campaign
