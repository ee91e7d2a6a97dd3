// The `search-ad` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::search_ad {

extern const cli::Node Cmd;
extern const cli::Node negativeKeywordCmd;  // search-ad negative-keyword
extern const cli::Node negativeKeywordGetCmd;
extern const cli::Node negativeKeywordAddCmd;
extern const cli::Node negativeKeywordUpdateCmd;
extern const cli::Node negativeKeywordDeleteCmd;
extern const cli::Node negativeKeywordDownloadCmd;

// The flags every negative-keyword command shares.
inline constexpr cli::Flag kObjectType{.name = "object-type", .usage = "CAMPAIGN or ADGROUP (required)", .required = true};
inline constexpr cli::Flag kObjectID{.name = "object-id", .usage = "Campaign ID or ad group ID (required)", .required = true};
inline constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print request body and exit; do not call API"};

}  // namespace qz::cmd::search_ad
