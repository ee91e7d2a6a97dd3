/*
 * Registers the `playable` group holding its delete, get, save, upload and validate commands.
 */
#include "cli/command.hpp"

namespace qz::cmd::playable {

QZ_GROUP(Cmd, "playable", "Quazel Marketing API: playable", deleteCmd, getCmd, saveCmd, uploadCmd, validateCmd);

}  // namespace qz::cmd::playable
