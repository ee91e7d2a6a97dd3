#include "cmd/campaign/campaign.hpp"

namespace qz::cmd::campaign {

// The Ordala shop-revenue campaign commands hang here.
extern const cli::Command ordalaCmd{
    .use = "ordala",
    .short_help = "Quazel Marketing API: ordala",
};

}  // namespace qz::cmd::campaign
