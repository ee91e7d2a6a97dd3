#include "cmd/groups.hpp"
#include "cmd/zupas/zupas.hpp"

namespace qz::cmd::zupas {

namespace {
constexpr const cli::Command* kChildren[] = {&listCmd};
}  // namespace

extern const cli::Command Cmd{
    .use = "zupas",
    .short_help = "Quazel Zupas (small games / short drama series) registered under the advertiser",
    .children = kChildren,
};

}  // namespace qz::cmd::zupas
