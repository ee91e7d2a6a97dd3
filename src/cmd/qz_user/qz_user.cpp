#include "cmd/groups.hpp"

namespace qz::cmd::qz_user {

extern const cli::Command Cmd{
    .use = "qz-user",
    .short_help = "Quazel Marketing API: qz-user",
};

}  // namespace qz::cmd::qz_user
