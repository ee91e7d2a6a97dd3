/*
 * Registers the `quazel-inventory-filters` group with its get and update commands.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::quazel_inventory_filters {

QZ_GROUP(Cmd, "quazel-inventory-filters", "Quazel Marketing API: quazel-inventory-filters", getCmd, updateCmd);

}  // namespace qz::cmd::quazel_inventory_filters
