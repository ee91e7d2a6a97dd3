// The `file` group: the advertiser's ad material library.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::file {

extern const cli::Command Cmd;

// subgroups
extern const cli::Command videoCmd;
extern const cli::Command imageCmd;
extern const cli::Command musicCmd;
extern const cli::Command finishCmd;
extern const cli::Command nameCmd;
extern const cli::Command startCmd;
extern const cli::Command temporarilyCmd;
extern const cli::Command transferCmd;

// commands
extern const cli::Command imageUploadCmd;
extern const cli::Command imageInfoCmd;
extern const cli::Command imageSearchCmd;
extern const cli::Command imageUpdateCmd;
extern const cli::Command videoUploadCmd;
extern const cli::Command videoInfoCmd;
extern const cli::Command videoSearchCmd;
extern const cli::Command videoSuggestCoverCmd;
extern const cli::Command videoUpdateCmd;
extern const cli::Command musicGetCmd;
extern const cli::Command musicUploadCmd;
extern const cli::Command startUploadCmd;
extern const cli::Command transferUploadCmd;
extern const cli::Command finishUploadCmd;
extern const cli::Command temporarilyUploadCmd;
extern const cli::Command nameCheckCmd;

}  // namespace qz::cmd::file
