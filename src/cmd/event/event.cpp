#include "cmd/groups.hpp"

namespace qz::cmd::event {

extern const cli::Command Cmd{
    .use = "event",
    .short_help = "Quazel Marketing API: event",
};

}  // namespace qz::cmd::event
