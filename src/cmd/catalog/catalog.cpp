#include "cmd/groups.hpp"

namespace qz::cmd::catalog {

extern const cli::Command Cmd{
    .use = "catalog",
    .short_help = "Quazel Marketing API: catalog",
};

}  // namespace qz::cmd::catalog
