/*
 * Registers the `segment` group with its two commands, audience and mapping.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::segment {

QZ_GROUP(Cmd, "segment", "Quazel Marketing API: segment", audienceCmd, mappingCmd);

}  // namespace qz::cmd::segment
