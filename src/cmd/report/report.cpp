#include "cmd/groups.hpp"

namespace qz::cmd::report {

extern const cli::Command Cmd{
    .use = "report",
    .short_help = "Quazel Marketing API: report",
};

}  // namespace qz::cmd::report
