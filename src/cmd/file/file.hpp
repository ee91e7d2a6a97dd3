// The `file` group: the advertiser's ad material library.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::file {

// Root node of the file group, defined with QZ_GROUP in file.cpp.
extern const cli::Node Cmd;

// subgroups
extern const cli::Node videoCmd;
// Each subgroup declared here is also a child in the root group's list in file.cpp.
extern const cli::Node imageCmd;
extern const cli::Node musicCmd;
extern const cli::Node finishCmd;
extern const cli::Node nameCmd;
extern const cli::Node startCmd;
extern const cli::Node temporarilyCmd;
extern const cli::Node transferCmd;

// commands
extern const cli::Node imageUploadCmd;
// Leaf commands defined with QZ_COMMAND in the command sources (e.g. imageInfoCmd in
// image_info.cpp) and attached to subgroups in file.cpp.
extern const cli::Node imageInfoCmd;
extern const cli::Node imageSearchCmd;
extern const cli::Node imageUpdateCmd;
extern const cli::Node videoUploadCmd;
extern const cli::Node videoInfoCmd;
extern const cli::Node videoSearchCmd;
extern const cli::Node videoSuggestCoverCmd;
extern const cli::Node videoUpdateCmd;
extern const cli::Node musicGetCmd;
extern const cli::Node musicUploadCmd;
extern const cli::Node startUploadCmd;
extern const cli::Node transferUploadCmd;
extern const cli::Node finishUploadCmd;
extern const cli::Node temporarilyUploadCmd;
extern const cli::Node nameCheckCmd;

}  // namespace qz::cmd::file
