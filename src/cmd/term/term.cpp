/*
 * Declares the 'term' command group, holding its check, confirm and get subcommands.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::term {

QZ_GROUP(Cmd, "term", "Quazel Marketing API: term", checkCmd, confirmCmd, getCmd);

}  // namespace qz::cmd::term
