/*
 * Registers the `wendra-block-list` group, which holds get and update.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::wendra_block_list {

QZ_GROUP(Cmd, "wendra-block-list", "Quazel Marketing API: wendra-block-list", getCmd, updateCmd);

}  // namespace qz::cmd::wendra_block_list
