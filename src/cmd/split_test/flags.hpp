// Flags the split-test commands share.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::split_test {

// Marked required and shared by end, promote, update and result-get, each of which identifies its
// test by this value.
inline constexpr cli::Flag kSplitTestGroupID{.name = "split-test-group-id", .usage = "Split test group ID (from 'split-test create')", .required = true};
// Used with kEndTime by create and update, which both send the window as the raw flag strings.
inline constexpr cli::Flag kStartTime{.name = "start-time", .usage = "Start time YYYY-MM-DD HH:MM:SS (UTC)", .required = true};
inline constexpr cli::Flag kEndTime{.name = "end-time", .usage = "End time YYYY-MM-DD HH:MM:SS (UTC)", .required = true};
// Bool flag read through each command's DryRunForm rather than by any build function.
inline constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request and exit; do not call API"};

}  // namespace qz::cmd::split_test
