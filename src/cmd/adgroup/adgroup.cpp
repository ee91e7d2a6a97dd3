/*
 * Assembles the adgroup command tree, nesting the three-command rf group under adgroup.
 */
#include "cli/command.hpp"

namespace qz::cmd::adgroup {

QZ_GROUP(rfCmd, "rf", "Manage Reach & Frequency ad groups", rfCreateCmd, rfUpdateCmd, rfEstimatedInfoCmd);
QZ_GROUP(Cmd, "adgroup", "Quazel Marketing API: adgroup", appealCmd, getCmd, quotaCmd, reviewInfoCmd, rfCmd);

}  // namespace qz::cmd::adgroup
