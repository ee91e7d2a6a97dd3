/*
 * Registers the 'lead' command group with its two subcommands, field-get and get.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::lead {

QZ_GROUP(Cmd, "lead", "Quazel Marketing API: lead", fieldGetCmd, getCmd);

}  // namespace qz::cmd::lead
