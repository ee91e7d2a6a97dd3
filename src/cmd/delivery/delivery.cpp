/*
 * Builds the delivery command tree: delivery holds bid and budget, and each of those holds its own
 * recommend subcommand.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::delivery {

QZ_GROUP(bidCmd, "bid", "Bid delivery utilities under /delivery/bid/", bidRecommendCmd);
QZ_GROUP(budgetCmd, "budget", "Budget delivery utilities under /delivery/budget/", budgetRecommendCmd);
QZ_GROUP(Cmd, "delivery", "Quazel Marketing API: delivery", bidCmd, budgetCmd);

}  // namespace qz::cmd::delivery
