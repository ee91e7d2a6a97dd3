#include "cmd/groups.hpp"

namespace qz::cmd::split_test {

extern const cli::Command Cmd{
    .use = "split-test",
    .short_help = "Quazel Marketing API: split-test",
};

}  // namespace qz::cmd::split_test
