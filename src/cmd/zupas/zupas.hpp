// The `zupas` group: the mini games and short drama series under the advertiser.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::zupas {

extern const cli::Node Cmd;
extern const cli::Node listCmd;

}  // namespace qz::cmd::zupas
