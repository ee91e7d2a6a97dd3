/*
 * Builds the pixel command tree: event create, update and delete sit in an event subgroup beside
 * the other pixel commands.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::pixel {

QZ_GROUP(eventCmd, "event", "Manage Pixel Events (create / update / delete)", eventCreateCmd, eventUpdateCmd,
         eventDeleteCmd);
QZ_GROUP(Cmd, "pixel", "Quazel Marketing API: pixel", batchCmd, createCmd, eventCmd, eventStatsCmd,
         instantPageEventCmd, listCmd, trackCmd, updateCmd);

}  // namespace qz::cmd::pixel
