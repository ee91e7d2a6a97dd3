// The Ordala subtree of the `campaign` group: `campaign ordala ...`.
#pragma once

#include "cmd/campaign/campaign.hpp"

namespace qz::cmd::campaign {

extern const cli::Command ordalaInfoCmd;            // campaign ordala info
extern const cli::Command ordalaCreateCmd;          // campaign ordala create
extern const cli::Command ordalaUpdateCmd;          // campaign ordala update
extern const cli::Command ordalaSessionCmd;         // campaign ordala session
extern const cli::Command ordalaCreativeCmd;        // campaign ordala creative
extern const cli::Command ordalaCreativeUpdateCmd;  // campaign ordala creative update

}  // namespace qz::cmd::campaign
