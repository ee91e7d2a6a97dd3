/*
 * Registers the campaign-label command group, whose only subcommand is list.
 */
#include "cli/command.hpp"

namespace qz::cmd::campaign_label {

QZ_GROUP(Cmd, "campaign-label", "Campaign labels (tags applied to campaigns for organization)", listCmd);

}  // namespace qz::cmd::campaign_label
