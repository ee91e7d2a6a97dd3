#include "cmd/groups.hpp"

namespace qz::cmd::creative_fatigue {

extern const cli::Command Cmd{
    .use = "creative-fatigue",
    .short_help = "Quazel Marketing API: creative-fatigue",
};

}  // namespace qz::cmd::creative_fatigue
