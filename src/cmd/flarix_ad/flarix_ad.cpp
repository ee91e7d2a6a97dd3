#include "cmd/groups.hpp"

namespace qz::cmd::flarix_ad {

extern const cli::Command Cmd{
    .use = "flarix-ad",
    .short_help = "Quazel Marketing API: flarix-ad",
};

}  // namespace qz::cmd::flarix_ad
