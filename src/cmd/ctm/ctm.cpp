/*
 * Builds the ctm group, nesting a message-event-set group that holds the get subcommand.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::ctm {

QZ_GROUP(messageEventSetCmd, "message-event-set", "Message event set commands for CTM (Click-to-Message) ads",
         messageEventSetGetCmd);
QZ_GROUP(Cmd, "ctm", "Quazel Marketing API: ctm", messageEventSetCmd);

}  // namespace qz::cmd::ctm
