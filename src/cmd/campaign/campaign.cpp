#include "cmd/campaign/campaign.hpp"

namespace qz::cmd::campaign {

// The subtrees of the group (copyCmd, nvoCmd, ordalaCmd) attach here, one line each, in a
// kChildren array handed to `.children`.
extern const cli::Command Cmd{
    .use = "campaign",
    .short_help = "Quazel Marketing API: campaign",
};

}  // namespace qz::cmd::campaign
