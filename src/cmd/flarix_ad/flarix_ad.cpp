/*
 * Registers the flarix-ad command group with recommendCmd as its only subcommand.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::flarix_ad {

QZ_GROUP(Cmd, "flarix-ad", "Quazel Marketing API: flarix-ad", recommendCmd);

}  // namespace qz::cmd::flarix_ad
