// What `ad aco create` and `ad aco update` share: the same flags; both run on cli::runBody
// with --adgroup-id as their override and, in human mode, a note on stderr before the echoed answer.
#pragma once

#include "api/ad/ad.hpp"
#include "cli/body_command.hpp"
#include "cli/command.hpp"

namespace qz::cmd::ad {

inline constexpr cli::Flag kACOAdgroupID{.name = "adgroup-id", .usage = "Adgroup ID (overrides body's adgroup_id)"};
inline constexpr const cli::Flag* kACOWriteFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kACOAdgroupID,
                                                      &cli::kDryRun};

}  // namespace qz::cmd::ad
