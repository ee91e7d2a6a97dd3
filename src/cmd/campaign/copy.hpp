// The `campaign copy` subtree: asynchronous copies of manually built campaigns.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::campaign {

extern const cli::Node copyTaskCmd;
extern const cli::Node copyTaskCreateCmd;
extern const cli::Node copyTaskCheckCmd;

}  // namespace qz::cmd::campaign
