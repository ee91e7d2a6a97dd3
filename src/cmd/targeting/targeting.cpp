/*
 * Declares the 'targeting' command group, holding only searchCmd.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::targeting {

QZ_GROUP(Cmd, "targeting", "Interest/behavior/hashtag taxonomy (NOT GEO — for GEO use 'tool targeting')", searchCmd);

}  // namespace qz::cmd::targeting
