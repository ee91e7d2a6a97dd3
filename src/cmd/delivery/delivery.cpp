#include "cmd/groups.hpp"

namespace qz::cmd::delivery {

extern const cli::Command Cmd{
    .use = "delivery",
    .short_help = "Quazel Marketing API: delivery",
};

}  // namespace qz::cmd::delivery
