#include "cmd/ad/ad.hpp"

namespace qz::cmd::ad {

namespace {
constexpr const cli::Command* kChildren[] = {&acoCmd, &getCmd, &reviewInfoCmd};
}  // namespace

extern const cli::Command Cmd{
    .use = "ad",
    .short_help = "Quazel Marketing API: ad",
    .children = kChildren,
};

}  // namespace qz::cmd::ad
