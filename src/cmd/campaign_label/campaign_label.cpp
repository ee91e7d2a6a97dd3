#include "cmd/groups.hpp"

namespace qz::cmd::campaign_label {

extern const cli::Command Cmd{
    .use = "campaign-label",
    .short_help = "Quazel Marketing API: campaign-label",
};

}  // namespace qz::cmd::campaign_label
