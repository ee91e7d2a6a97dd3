/*
 * Registers the crm command group with its create and list subcommands.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::crm {

QZ_GROUP(Cmd, "crm", "Quazel Marketing API: crm", createCmd, listCmd);

}  // namespace qz::cmd::crm
