#include "cmd/groups.hpp"

namespace qz::cmd::business {

extern const cli::Command Cmd{
    .use = "business",
    .short_help = "Quazel Marketing API: business",
};

}  // namespace qz::cmd::business
