#include "cmd/groups.hpp"

namespace qz::cmd::creative {

extern const cli::Command Cmd{
    .use = "creative",
    .short_help = "Quazel Marketing API: creative",
};

}  // namespace qz::cmd::creative
