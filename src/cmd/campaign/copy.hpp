// The `campaign copy` subtree: asynchronous copies of manually built campaigns.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::campaign {

extern const cli::Command copyTaskCmd;
extern const cli::Command copyTaskCreateCmd;
extern const cli::Command copyTaskCheckCmd;

}  // namespace qz::cmd::campaign
