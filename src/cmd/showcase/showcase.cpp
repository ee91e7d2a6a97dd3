/*
 * Registers the showcase command group from three subcommands declared elsewhere in the namespace.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::showcase {

QZ_GROUP(Cmd, "showcase", "Quazel Marketing API: showcase", identityGetCmd, productGetCmd, regionGetCmd);

}  // namespace qz::cmd::showcase
