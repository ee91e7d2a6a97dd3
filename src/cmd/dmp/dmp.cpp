#include "cmd/groups.hpp"

namespace qz::cmd::dmp {

extern const cli::Command Cmd{
    .use = "dmp",
    .short_help = "Quazel Marketing API: dmp",
};

}  // namespace qz::cmd::dmp
