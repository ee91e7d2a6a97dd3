#include "cmd/groups.hpp"

namespace qz::cmd::mmm {

extern const cli::Command Cmd{
    .use = "mmm",
    .short_help = "Quazel Marketing API: mmm",
};

}  // namespace qz::cmd::mmm
