#include "cmd/groups.hpp"

namespace qz::cmd::crm {

extern const cli::Command Cmd{
    .use = "crm",
    .short_help = "Quazel Marketing API: crm",
};

}  // namespace qz::cmd::crm
