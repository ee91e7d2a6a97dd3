// The `zupas` group: the mini games and short drama series under the advertiser.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::zupas {

extern const cli::Command Cmd;
extern const cli::Command listCmd;

}  // namespace qz::cmd::zupas
