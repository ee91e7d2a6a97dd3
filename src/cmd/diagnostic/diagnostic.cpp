#include "cmd/groups.hpp"

namespace qz::cmd::diagnostic {

extern const cli::Command Cmd{
    .use = "diagnostic",
    .short_help = "Quazel Marketing API: diagnostic",
};

}  // namespace qz::cmd::diagnostic
