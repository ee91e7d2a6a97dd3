// The `advertiser` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::advertiser {

extern const cli::Node Cmd;
extern const cli::Node balanceCmd;
extern const cli::Node transactionCmd;  // advertiser transaction
extern const cli::Node transactionListCmd;
extern const cli::Node budgetCmd;           // advertiser budget
extern const cli::Node budgetChangelogCmd;  // advertiser budget changelog
extern const cli::Node budgetChangelogListCmd;
extern const cli::Node infoCmd;
extern const cli::Node updateCmd;

// The paging flags of the three list commands (the defaults named are the platform's).
inline constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
inline constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-50 (default 10)"};

}  // namespace qz::cmd::advertiser
