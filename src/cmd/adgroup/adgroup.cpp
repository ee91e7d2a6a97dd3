#include "cmd/groups.hpp"

namespace qz::cmd::adgroup {

extern const cli::Command Cmd{
    .use = "adgroup",
    .short_help = "Quazel Marketing API: adgroup",
};

}  // namespace qz::cmd::adgroup
