/*
 * Defines the root command qzcli with its four global flags, its help texts and the command groups
 * as children; Root() returns it, and tree::globals gives the same four flags.
 */
#include "cli/command.hpp"
#include "cli/tree.hpp"
#include "cmd/groups.hpp"

namespace qz::cli {

extern const Flag kHuman{.name = "human", .kind = FlagKind::Bool, .usage = "Human-readable output (default is JSON)"};
extern const Flag kToken{.name = "token", .usage = "Access token (overrides env / config)"};
extern const Flag kAdvertiserID{.name = "advertiser-id", .usage = "Advertiser ID (overrides env / config)"};
extern const Flag kBaseURL{.name = "base-url", .usage = "API base URL (overrides env / config)"};

namespace {

constexpr const Flag* kGlobalFlags[] = {&kHuman, &kToken, &kAdvertiserID, &kBaseURL};

// constinit requires the root to be constant-initialized, so it is ready before any dynamic
// initialization runs.
constinit const Command kRoot{
    .use = "qzcli",
    .short_help = "Quazel CLI",
    .long_help = "A command-line interface for Quazel Marketing API. Default output is JSON (for AI agents); "
                 "pass --human for readable text.",
    .flags = kGlobalFlags,
    .children = cmd::kGroups,
};

}  // namespace

const Command& Root() { return kRoot; }

std::span<const Flag* const> tree::globals() { return kGlobalFlags; }

}  // namespace qz::cli
