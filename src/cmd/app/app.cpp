/*
 * Builds the `app` command tree. The optimization-event group, with its get and retargeting
 * subcommands, is declared first and then listed among the seven subcommands of `app`.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::app {

QZ_GROUP(optimizationEventCmd, "optimization-event", "App conversion / retargeting events (/app/optimization_event/*)",
         optimizationEventGetCmd, optimizationEventRetargetingCmd);
QZ_GROUP(Cmd, "app", "Apps under an advertiser (Quazel /app/list/)", listCmd, batchCmd, createCmd, infoCmd,
         optimizationEventCmd, trackCmd, updateCmd);

}  // namespace qz::cmd::app
