// The `advertiser` group's commands.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::advertiser {

extern const cli::Command Cmd;
extern const cli::Command balanceCmd;
extern const cli::Command transactionCmd;  // advertiser transaction
extern const cli::Command transactionListCmd;
extern const cli::Command budgetCmd;           // advertiser budget
extern const cli::Command budgetChangelogCmd;  // advertiser budget changelog
extern const cli::Command budgetChangelogListCmd;
extern const cli::Command infoCmd;
extern const cli::Command updateCmd;

}  // namespace qz::cmd::advertiser
