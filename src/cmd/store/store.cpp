#include "cmd/groups.hpp"

namespace qz::cmd::store {

extern const cli::Command Cmd{
    .use = "store",
    .short_help = "Quazel Marketing API: store",
};

}  // namespace qz::cmd::store
