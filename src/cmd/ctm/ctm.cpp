#include "cmd/groups.hpp"

namespace qz::cmd::ctm {

extern const cli::Command Cmd{
    .use = "ctm",
    .short_help = "Quazel Marketing API: ctm",
};

}  // namespace qz::cmd::ctm
