#include "cmd/groups.hpp"

namespace qz::cmd::playable {

extern const cli::Command Cmd{
    .use = "playable",
    .short_help = "Quazel Marketing API: playable",
};

}  // namespace qz::cmd::playable
