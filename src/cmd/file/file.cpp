#include "cmd/groups.hpp"

namespace qz::cmd::file {

extern const cli::Command Cmd{
    .use = "file",
    .short_help = "Quazel Marketing API: file",
};

}  // namespace qz::cmd::file
