#include "cmd/video/video.hpp"

namespace qz::cmd::video {

namespace {
constexpr const cli::Command* kChildren[] = {&fixTaskCmd};
constexpr const cli::Command* kFixTask[] = {&fixTaskCreateCmd, &fixTaskGetCmd};
}  // namespace

extern const cli::Command Cmd{
    .use = "video",
    .short_help = "Quazel Marketing API: video",
    .children = kChildren,
};
extern const cli::Command fixTaskCmd{
    .use = "fix-task",
    .short_help = "Smart Fix tasks (auto-detect and fix video issues)",
    .children = kFixTask,
};

}  // namespace qz::cmd::video
