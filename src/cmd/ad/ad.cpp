/*
 * Builds the `ad` command group with aco, get and review-info beneath it.
 */
#include "cli/command.hpp"

namespace qz::cmd::ad {

QZ_GROUP(Cmd, "ad", "Quazel Marketing API: ad", acoCmd, getCmd, reviewInfoCmd);

}  // namespace qz::cmd::ad
