#include "cmd/groups.hpp"

namespace qz::cmd::showcase {

extern const cli::Command Cmd{
    .use = "showcase",
    .short_help = "Quazel Marketing API: showcase",
};

}  // namespace qz::cmd::showcase
