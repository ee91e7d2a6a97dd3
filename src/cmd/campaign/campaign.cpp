#include "cli/command.hpp"

namespace qz::cmd::campaign {

// One subtree per name.
QZ_GROUP(Cmd, "campaign", "Quazel Marketing API: campaign", copyCmd, ordalaCmd, nvoCmd);

}  // namespace qz::cmd::campaign
