/*
 * Builds the store commands: the product group holds get, and the store group holds list plus
 * product.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::store {

QZ_GROUP(productCmd, "product", "Manage products within a Quazel Shop", productGetCmd);
QZ_GROUP(Cmd, "store", "Quazel Marketing API: store", listCmd, productCmd);

}  // namespace qz::cmd::store
