#include "cmd/groups.hpp"

namespace qz::cmd::pixel {

extern const cli::Command Cmd{
    .use = "pixel",
    .short_help = "Quazel Marketing API: pixel",
};

}  // namespace qz::cmd::pixel
