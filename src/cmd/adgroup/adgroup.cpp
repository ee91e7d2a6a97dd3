#include "cmd/adgroup/adgroup.hpp"

namespace qz::cmd::adgroup {

namespace {
constexpr const cli::Command* kChildren[] = {&appealCmd, &getCmd, &quotaCmd, &reviewInfoCmd, &rfCmd};
constexpr const cli::Command* kRFChildren[] = {&rfCreateCmd, &rfUpdateCmd, &rfEstimatedInfoCmd};
}  // namespace

extern const cli::Command Cmd{
    .use = "adgroup",
    .short_help = "Quazel Marketing API: adgroup",
    .children = kChildren,
};

extern const cli::Command rfCmd{
    .use = "rf",
    .short_help = "Manage Reach & Frequency ad groups",
    .children = kRFChildren,
};

}  // namespace qz::cmd::adgroup
