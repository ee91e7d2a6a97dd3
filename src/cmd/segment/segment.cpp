#include "cmd/groups.hpp"

namespace qz::cmd::segment {

extern const cli::Command Cmd{
    .use = "segment",
    .short_help = "Quazel Marketing API: segment",
};

}  // namespace qz::cmd::segment
