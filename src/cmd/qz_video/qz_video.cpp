#include "cmd/groups.hpp"

namespace qz::cmd::qz_video {

extern const cli::Command Cmd{
    .use = "qz-video",
    .short_help = "Quazel Marketing API: qz-video",
};

}  // namespace qz::cmd::qz_video
