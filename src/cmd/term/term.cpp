#include "cmd/groups.hpp"

namespace qz::cmd::term {

extern const cli::Command Cmd{
    .use = "term",
    .short_help = "Quazel Marketing API: term",
};

}  // namespace qz::cmd::term
