#include "cmd/campaign_label/campaign_label.hpp"

namespace qz::cmd::campaign_label {

namespace {
constexpr const cli::Command* kChildren[] = {&listCmd};
}  // namespace

extern const cli::Command Cmd{
    .use = "campaign-label",
    .short_help = "Campaign labels (tags applied to campaigns for organization)",
    .children = kChildren,
};

}  // namespace qz::cmd::campaign_label
