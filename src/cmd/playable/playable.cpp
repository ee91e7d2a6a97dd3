#include "cmd/playable/playable.hpp"

namespace qz::cmd::playable {

namespace {
constexpr const cli::Command* kChildren[] = {&deleteCmd, &getCmd, &saveCmd, &uploadCmd, &validateCmd};
}  // namespace

extern const cli::Command Cmd{
    .use = "playable",
    .short_help = "Quazel Marketing API: playable",
    .children = kChildren,
};

}  // namespace qz::cmd::playable
