/*
 * Registers get, subscribe and unsubscribe under the subscription command group.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::subscription {

QZ_GROUP(Cmd, "subscription", "Quazel Marketing API: subscription", getCmd, subscribeCmd, unsubscribeCmd);

}  // namespace qz::cmd::subscription
