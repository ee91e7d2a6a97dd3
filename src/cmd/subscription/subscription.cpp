#include "cmd/groups.hpp"

namespace qz::cmd::subscription {

extern const cli::Command Cmd{
    .use = "subscription",
    .short_help = "Quazel Marketing API: subscription",
};

}  // namespace qz::cmd::subscription
