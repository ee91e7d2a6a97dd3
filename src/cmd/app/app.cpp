#include "cmd/groups.hpp"

namespace qz::cmd::app {

extern const cli::Command Cmd{
    .use = "app",
    .short_help = "Quazel Marketing API: app",
};

}  // namespace qz::cmd::app
