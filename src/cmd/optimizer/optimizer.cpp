#include "cmd/groups.hpp"

namespace qz::cmd::optimizer {

extern const cli::Command Cmd{
    .use = "optimizer",
    .short_help = "Quazel Marketing API: optimizer",
};

}  // namespace qz::cmd::optimizer
