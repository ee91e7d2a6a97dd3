/*
 * Builds the `advertiser` command tree. The top group holds five subcommands, and transaction and
 * budget are groups themselves, with budget nesting changelog, so the audit log is reached as
 * `advertiser budget changelog list`.
 */
#include "cmd/advertiser/advertiser.hpp"

namespace qz::cmd::advertiser {

QZ_GROUP(Cmd, "advertiser", "Advertiser account utilities (balance / transaction / budget / ...)",
         balanceCmd, transactionCmd, budgetCmd, infoCmd, updateCmd);
QZ_GROUP(transactionCmd, "transaction", "Advertiser-account transaction history (legacy v1.2-derived)",
         transactionListCmd);
QZ_GROUP(budgetCmd, "budget", "Advertiser budget utilities (changelog / ...)", budgetChangelogCmd);
QZ_GROUP(budgetChangelogCmd, "changelog", "Advertiser budget modification audit log", budgetChangelogListCmd);

}  // namespace qz::cmd::advertiser
