#include "cmd/groups.hpp"

namespace qz::cmd::page {

extern const cli::Command Cmd{
    .use = "page",
    .short_help = "Quazel Marketing API: page",
};

}  // namespace qz::cmd::page
