#include "cmd/groups.hpp"

namespace qz::cmd::tool {

extern const cli::Command Cmd{
    .use = "tool",
    .short_help = "Quazel Marketing API: tool",
};

}  // namespace qz::cmd::tool
