#include "cmd/groups.hpp"

namespace qz::cmd::asset {

extern const cli::Command Cmd{
    .use = "asset",
    .short_help = "Quazel Marketing API: asset",
};

}  // namespace qz::cmd::asset
