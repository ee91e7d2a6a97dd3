#include "cmd/groups.hpp"

namespace qz::cmd::offline {

extern const cli::Command Cmd{
    .use = "offline",
    .short_help = "Quazel Marketing API: offline",
};

}  // namespace qz::cmd::offline
