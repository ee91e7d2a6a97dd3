#include "cmd/groups.hpp"

namespace qz::cmd::lead {

extern const cli::Command Cmd{
    .use = "lead",
    .short_help = "Quazel Marketing API: lead",
};

}  // namespace qz::cmd::lead
