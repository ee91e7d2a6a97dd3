// The `search-ad` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::search_ad {

// The flags every negative-keyword command shares.
inline constexpr cli::Flag kObjectType{.name = "object-type", .usage = "CAMPAIGN or ADGROUP (required)", .required = true};
inline constexpr cli::Flag kObjectID{.name = "object-id", .usage = "Campaign ID or ad group ID (required)", .required = true};
inline constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print request body and exit; do not call API"};

}  // namespace qz::cmd::search_ad
