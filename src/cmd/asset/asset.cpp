/*
 * Registers the asset command group, whose only subcommand is bind-quota.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::asset {

QZ_GROUP(Cmd, "asset", "Quazel Marketing API: asset", bindQuotaCmd);

}  // namespace qz::cmd::asset
