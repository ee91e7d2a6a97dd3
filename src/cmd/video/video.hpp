// The `video` group: Smart Fix tasks.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::video {

extern const cli::Command Cmd;
extern const cli::Command fixTaskCmd;
extern const cli::Command fixTaskCreateCmd;
extern const cli::Command fixTaskGetCmd;

}  // namespace qz::cmd::video
