// The `campaign` group is shared: its own copy tasks, the Novaro subtree (`nvo`) and the
// Ordala subtree (`ordala`) hang below it.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::campaign {

extern const cli::Node Cmd;
extern const cli::Node copyCmd;    // campaign copy ...
extern const cli::Node nvoCmd;     // campaign nvo ...
extern const cli::Node ordalaCmd;  // campaign ordala ...

}  // namespace qz::cmd::campaign
