#include "cmd/groups.hpp"

namespace qz::cmd::blockedword {

extern const cli::Command Cmd{
    .use = "blockedword",
    .short_help = "Quazel Marketing API: blockedword",
};

}  // namespace qz::cmd::blockedword
