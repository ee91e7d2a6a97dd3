#include "cmd/groups.hpp"

namespace qz::cmd::discovery {

extern const cli::Command Cmd{
    .use = "discovery",
    .short_help = "Quazel Marketing API: discovery",
};

}  // namespace qz::cmd::discovery
