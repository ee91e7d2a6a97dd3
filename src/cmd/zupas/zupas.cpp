#include "cmd/groups.hpp"

namespace qz::cmd::zupas {

extern const cli::Command Cmd{
    .use = "zupas",
    .short_help = "Quazel Marketing API: zupas",
};

}  // namespace qz::cmd::zupas
