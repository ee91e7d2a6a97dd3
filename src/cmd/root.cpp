#include "cmd/root.hpp"

#include "cmd/groups.hpp"

namespace qz::cmd {

namespace {

constexpr auto kChildren = cli::RootChildren(kGroups);

constinit const cli::Command kRoot{
    .use = "qzcli",
    .short_help = "Quazel CLI",
    .long_help = "A command-line interface for Quazel Marketing API. Default output is JSON (for AI agents); "
                 "pass --human for readable text.",
    .flags = cli::kGlobalFlags,
    .children = kChildren,
};

}  // namespace

const cli::Command& Root() { return kRoot; }

}  // namespace qz::cmd
