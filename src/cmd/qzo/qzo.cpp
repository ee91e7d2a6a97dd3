#include "cmd/groups.hpp"

namespace qz::cmd::qzo {

extern const cli::Command Cmd{
    .use = "qzo",
    .short_help = "Quazel Marketing API: qzo",
};

}  // namespace qz::cmd::qzo
