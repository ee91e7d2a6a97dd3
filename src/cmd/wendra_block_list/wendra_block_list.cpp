#include "cmd/groups.hpp"

namespace qz::cmd::wendra_block_list {

extern const cli::Command Cmd{
    .use = "wendra-block-list",
    .short_help = "Quazel Marketing API: wendra-block-list",
};

}  // namespace qz::cmd::wendra_block_list
