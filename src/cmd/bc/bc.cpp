#include "cmd/groups.hpp"

namespace qz::cmd::bc {

extern const cli::Command Cmd{
    .use = "bc",
    .short_help = "Quazel Marketing API: bc",
};

}  // namespace qz::cmd::bc
