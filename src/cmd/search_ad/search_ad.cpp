#include "cmd/groups.hpp"

namespace qz::cmd::search_ad {

extern const cli::Command Cmd{
    .use = "search-ad",
    .short_help = "Quazel Marketing API: search-ad",
};

}  // namespace qz::cmd::search_ad
