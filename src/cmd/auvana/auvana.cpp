#include "cmd/groups.hpp"

namespace qz::cmd::auvana {

extern const cli::Command Cmd{
    .use = "auvana",
    .short_help = "Quazel Marketing API: auvana",
};

}  // namespace qz::cmd::auvana
