#include "cmd/groups.hpp"

namespace qz::cmd::search {

extern const cli::Command Cmd{
    .use = "search",
    .short_help = "Quazel Marketing API: search",
};

}  // namespace qz::cmd::search
