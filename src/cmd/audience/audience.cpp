/*
 * Builds the audience group with one nested insight group that holds the info and overlap
 * subcommands.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::audience {

QZ_GROUP(insightCmd, "insight", "Audience insights (/audience/insight/*)", insightInfoCmd, insightOverlapCmd);
QZ_GROUP(Cmd, "audience", "Quazel Marketing API: audience", insightCmd);

}  // namespace qz::cmd::audience
