#include "cmd/groups.hpp"

namespace qz::cmd::targeting {

extern const cli::Command Cmd{
    .use = "targeting",
    .short_help = "Quazel Marketing API: targeting",
};

}  // namespace qz::cmd::targeting
