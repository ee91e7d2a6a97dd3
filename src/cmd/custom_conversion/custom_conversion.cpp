#include "cmd/groups.hpp"

namespace qz::cmd::custom_conversion {

extern const cli::Command Cmd{
    .use = "custom-conversion",
    .short_help = "Quazel Marketing API: custom-conversion",
};

}  // namespace qz::cmd::custom_conversion
