#include "cmd/groups.hpp"

namespace qz::cmd::audience {

extern const cli::Command Cmd{
    .use = "audience",
    .short_help = "Quazel Marketing API: audience",
};

}  // namespace qz::cmd::audience
