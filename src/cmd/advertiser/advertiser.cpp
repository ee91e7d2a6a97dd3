#include "cmd/advertiser/advertiser.hpp"

namespace qz::cmd::advertiser {

namespace {
constexpr const cli::Command* kChildren[] = {&balanceCmd, &transactionCmd, &budgetCmd, &infoCmd, &updateCmd};
constexpr const cli::Command* kTransactionChildren[] = {&transactionListCmd};
constexpr const cli::Command* kBudgetChildren[] = {&budgetChangelogCmd};
constexpr const cli::Command* kBudgetChangelogChildren[] = {&budgetChangelogListCmd};
}  // namespace

extern const cli::Command Cmd{
    .use = "advertiser",
    .short_help = "Advertiser account utilities (balance / transaction / budget / ...)",
    .children = kChildren,
};

extern const cli::Command transactionCmd{
    .use = "transaction",
    .short_help = "Advertiser-account transaction history (legacy v1.2-derived)",
    .children = kTransactionChildren,
};

extern const cli::Command budgetCmd{
    .use = "budget",
    .short_help = "Advertiser budget utilities (changelog / ...)",
    .children = kBudgetChildren,
};

extern const cli::Command budgetChangelogCmd{
    .use = "changelog",
    .short_help = "Advertiser budget modification audit log",
    .children = kBudgetChangelogChildren,
};

}  // namespace qz::cmd::advertiser
