#include "cmd/groups.hpp"

namespace qz::cmd::comment {

extern const cli::Command Cmd{
    .use = "comment",
    .short_help = "Quazel Marketing API: comment",
};

}  // namespace qz::cmd::comment
