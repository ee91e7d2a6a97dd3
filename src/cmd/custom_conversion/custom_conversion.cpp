/*
 * Gathers the five custom-conversion subcommands under one command group.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::custom_conversion {

QZ_GROUP(Cmd, "custom-conversion", "Quazel Marketing API: custom-conversion", createCmd, deleteCmd, getCmd, listCmd,
         updateCmd);

}  // namespace qz::cmd::custom_conversion
