/*
 * Defines the root `qzcli` command, with the global flags and children derived from kGroups, and
 * exposes it through Tree and Root.
 */
#include "cmd/root.hpp"

#include "cmd/groups.hpp"

namespace qz::cmd {

namespace {

constexpr auto kChildren = cli::RootChildren(kGroups);

QZ_COMMAND(kRoot, {
    .use = "qzcli",
    .short_help = "Quazel CLI",
    .long_help = "A command-line interface for Quazel Marketing API. Default output is JSON (for AI agents); "
                 "pass --human for readable text.",
    .flags = cli::kGlobalFlags,
    .children = kChildren,
});

}  // namespace

const cli::Node& Tree() { return kRoot; }

const cli::Command& Root() { return cli::descriptorOf(kRoot); }

}  // namespace qz::cmd
