/*
 * Registers the 'event' command group, whose only child is trackCmd.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::event {

QZ_GROUP(Cmd, "event", "Quazel Marketing API: event", trackCmd);

}  // namespace qz::cmd::event
