#include "cmd/groups.hpp"

namespace qz::cmd::advertiser {

extern const cli::Command Cmd{
    .use = "advertiser",
    .short_help = "Quazel Marketing API: advertiser",
};

}  // namespace qz::cmd::advertiser
