#include "cmd/dynamic_scene/dynamic_scene.hpp"
#include "cmd/groups.hpp"

namespace qz::cmd::dynamic_scene {

namespace {
constexpr const cli::Command* kReport[] = {&reportGetCmd};
constexpr const cli::Command* kTask[] = {&taskCreateCmd, &taskGetCmd};
constexpr const cli::Command* kChildren[] = {&getCmd, &materialSubmitCmd, &reportCmd, &taskCmd};
}  // namespace

extern const cli::Command reportCmd{.use = "report", .short_help = "Dynamic-scene reporting", .children = kReport};
extern const cli::Command taskCmd{.use = "task", .short_help = "Dynamic-scene async task operations", .children = kTask};

extern const cli::Command Cmd{
    .use = "dynamic-scene",
    .short_help = "Quazel Marketing API: dynamic-scene",
    .children = kChildren,
};

}  // namespace qz::cmd::dynamic_scene
