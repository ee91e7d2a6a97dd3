/*
 * Registers the zupas command group with listCmd under it.
 */
#include "cmd/groups.hpp"
#include "cli/command.hpp"

namespace qz::cmd::zupas {

QZ_GROUP(Cmd, "zupas", "Quazel Zupas (small games / short drama series) registered under the advertiser", listCmd);

}  // namespace qz::cmd::zupas
