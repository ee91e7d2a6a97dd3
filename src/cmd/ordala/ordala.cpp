#include "cmd/groups.hpp"

namespace qz::cmd::ordala {

extern const cli::Command Cmd{
    .use = "ordala",
    .short_help = "Quazel Marketing API: ordala",
};

}  // namespace qz::cmd::ordala
