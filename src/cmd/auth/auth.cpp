// `auth`: store, show and remove the credentials file. Nothing here calls the platform.
#include "cmd/groups.hpp"

namespace qz::cmd::auth {

QZ_GROUP_ACTING(Cmd, "auth", "Manage Quazel API credentials", (.access = cli::Access::Local), setCmd, showCmd,
                clearCmd);

}  // namespace qz::cmd::auth
