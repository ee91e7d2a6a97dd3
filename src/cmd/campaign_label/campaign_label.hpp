// The `campaign-label` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::campaign_label {

extern const cli::Node Cmd;
extern const cli::Node listCmd;

}  // namespace qz::cmd::campaign_label
