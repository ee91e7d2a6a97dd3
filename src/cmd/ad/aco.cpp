/*
 * Groups the `ad aco` commands, nesting the material-status update under its own subgroup.
 */
#include "cmd/ad/aco.hpp"

#include "cli/command.hpp"

namespace qz::cmd::ad {

QZ_GROUP(acoMaterialStatusCmd, "material-status", "Manage Smart Creative material statuses",
         acoMaterialStatusUpdateCmd);
QZ_GROUP(acoCmd, "aco", "Manage Smart Creative ads (ACO)", acoGetCmd, acoCreateCmd, acoUpdateCmd, acoMaterialStatusCmd);

}  // namespace qz::cmd::ad
