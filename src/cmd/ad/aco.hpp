// What `ad aco create` and `ad aco update` share: the same flags and the same course.
#pragma once

#include <string_view>

#include "cli/command.hpp"
#include "cli/runtime.hpp"

namespace qz::cmd::ad {

inline constexpr cli::Flag kACOAdgroupID{.name = "adgroup-id", .usage = "Adgroup ID (overrides body's adgroup_id)"};
inline constexpr const cli::Flag* kACOWriteFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kACOAdgroupID,
                                                      &cli::kDryRun};

// Body, overrides (advertiser id always, --adgroup-id when given), required keys, dry run,
// then the call; in human mode `humanNote` on stderr before the echoed answer.
Status runACOWrite(cli::Ctx& ctx, bool create, std::string_view humanNote);

}  // namespace qz::cmd::ad
