/*
 * Groups the five split-test subcommands under a single split-test command.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::split_test {

QZ_GROUP(Cmd, "split-test", "Quazel Marketing API: split-test", createCmd, endCmd, promoteCmd, resultGetCmd, updateCmd);

}  // namespace qz::cmd::split_test
