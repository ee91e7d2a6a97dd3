#include "cmd/groups.hpp"

namespace qz::cmd::video {

extern const cli::Command Cmd{
    .use = "video",
    .short_help = "Quazel Marketing API: video",
};

}  // namespace qz::cmd::video
