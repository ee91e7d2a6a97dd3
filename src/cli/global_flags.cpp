// The global flags: the root's own flags, accepted anywhere on the line.
#include "cli/command.hpp"
#include "cli/tree.hpp"

namespace qz::cli {

extern const Flag kHuman{.name = "human", .kind = FlagKind::Bool, .usage = "Human-readable output (default is JSON)"};
extern const Flag kToken{.name = "token", .usage = "Access token (overrides env / config)"};
extern const Flag kAdvertiserID{.name = "advertiser-id", .usage = "Advertiser ID (overrides env / config)"};
extern const Flag kBaseURL{.name = "base-url", .usage = "API base URL (overrides env / config)"};

extern const Flag* const kGlobalFlags[4] = {&kHuman, &kToken, &kAdvertiserID, &kBaseURL};

std::span<const Flag* const> tree::globals() { return kGlobalFlags; }

}  // namespace qz::cli
