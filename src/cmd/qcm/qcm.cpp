#include "cmd/groups.hpp"

namespace qz::cmd::qcm {

extern const cli::Command Cmd{
    .use = "qcm",
    .short_help = "Quazel Marketing API: qcm",
};

}  // namespace qz::cmd::qcm
