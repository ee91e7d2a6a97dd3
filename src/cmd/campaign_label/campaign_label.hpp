// The `campaign-label` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::campaign_label {

extern const cli::Command Cmd;
extern const cli::Command listCmd;

}  // namespace qz::cmd::campaign_label
