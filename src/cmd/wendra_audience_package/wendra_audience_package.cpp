/*
 * Registers the `wendra-audience-package` group, whose only subcommand is get.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::wendra_audience_package {

QZ_GROUP(Cmd, "wendra-audience-package", "Quazel Marketing API: wendra-audience-package", getCmd);

}  // namespace qz::cmd::wendra_audience_package
