#include "cmd/groups.hpp"

namespace qz::cmd::quazel_inventory_filters {

extern const cli::Command Cmd{
    .use = "quazel-inventory-filters",
    .short_help = "Quazel Marketing API: quazel-inventory-filters",
};

}  // namespace qz::cmd::quazel_inventory_filters
