#include "cmd/groups.hpp"

namespace qz::cmd::wendra_audience_package {

extern const cli::Command Cmd{
    .use = "wendra-audience-package",
    .short_help = "Quazel Marketing API: wendra-audience-package",
};

}  // namespace qz::cmd::wendra_audience_package
