/*
 * Registers the `user` group, whose only subcommand is info.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::user {

QZ_GROUP(Cmd, "user", "Marketing API user (the human/seat behind the access token)", infoCmd);

}  // namespace qz::cmd::user
