/*
 * Registers the `search` command group; region is its only subcommand.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::search {

QZ_GROUP(Cmd, "search", "Quazel Marketing API: search", regionCmd);

}  // namespace qz::cmd::search
