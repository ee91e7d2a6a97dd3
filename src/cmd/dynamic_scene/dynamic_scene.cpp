#include "cmd/groups.hpp"

namespace qz::cmd::dynamic_scene {

extern const cli::Command Cmd{
    .use = "dynamic-scene",
    .short_help = "Quazel Marketing API: dynamic-scene",
};

}  // namespace qz::cmd::dynamic_scene
