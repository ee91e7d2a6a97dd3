/*
 * Registers the creative-fatigue command group, holding only its get subcommand.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::creative_fatigue {

QZ_GROUP(Cmd, "creative-fatigue", "Quazel Marketing API: creative-fatigue", getCmd);

}  // namespace qz::cmd::creative_fatigue
