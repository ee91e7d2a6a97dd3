#include "cmd/campaign/campaign.hpp"

namespace qz::cmd::campaign {

namespace {
// One subtree per line.
constexpr const cli::Command* kChildren[] = {
    &copyCmd,
    &ordalaCmd,
    &nvoCmd,
};
}  // namespace

extern const cli::Command Cmd{
    .use = "campaign",
    .short_help = "Quazel Marketing API: campaign",
    .children = kChildren,
};

}  // namespace qz::cmd::campaign
