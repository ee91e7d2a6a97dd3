#include "cmd/groups.hpp"

namespace qz::cmd::rf {

extern const cli::Command Cmd{
    .use = "rf",
    .short_help = "Quazel Marketing API: rf",
};

}  // namespace qz::cmd::rf
