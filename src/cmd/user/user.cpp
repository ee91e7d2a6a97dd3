#include "cmd/groups.hpp"

namespace qz::cmd::user {

extern const cli::Command Cmd{
    .use = "user",
    .short_help = "Quazel Marketing API: user",
};

}  // namespace qz::cmd::user
