#include "cmd/groups.hpp"

namespace qz::cmd::identity {

extern const cli::Command Cmd{
    .use = "identity",
    .short_help = "Quazel Marketing API: identity",
};

}  // namespace qz::cmd::identity
