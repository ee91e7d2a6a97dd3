/*
 * Registers the 'offline' group with its six subcommands: batch, create, delete, get, track and
 * update.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::offline {

QZ_GROUP(Cmd, "offline", "Quazel Marketing API: offline", batchCmd, createCmd, deleteCmd, getCmd, trackCmd, updateCmd);

}  // namespace qz::cmd::offline
