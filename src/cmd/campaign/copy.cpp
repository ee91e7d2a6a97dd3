#include "cmd/campaign/campaign.hpp"
#include "cmd/campaign/copy.hpp"

namespace qz::cmd::campaign {

namespace {
constexpr const cli::Command* kTaskChildren[] = {&copyTaskCreateCmd, &copyTaskCheckCmd};
constexpr const cli::Command* kCopyChildren[] = {&copyTaskCmd};
}  // namespace

extern const cli::Command copyTaskCmd{
    .use = "task",
    .short_help = "Manage Manual Campaign async copy tasks",
    .children = kTaskChildren,
};

extern const cli::Command copyCmd{
    .use = "copy",
    .short_help = "Manual Campaign async copy operations",
    .children = kCopyChildren,
};

}  // namespace qz::cmd::campaign
