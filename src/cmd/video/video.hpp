// The `video` group: Smart Fix tasks.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::video {

extern const cli::Node Cmd;
extern const cli::Node fixTaskCmd;
extern const cli::Node fixTaskCreateCmd;
extern const cli::Node fixTaskGetCmd;

}  // namespace qz::cmd::video
