// `auth`: store, show and remove the credentials file. Nothing here calls the platform.
#include "cmd/groups.hpp"

namespace qz::cmd::auth {

QZ_GROUP(Cmd, "auth", "Manage Quazel API credentials", setCmd, showCmd, clearCmd);

}  // namespace qz::cmd::auth
