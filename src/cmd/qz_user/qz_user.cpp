/*
 * Builds the `qz-user` tree: an oauth2 subgroup over token, refresh-token and revoke, and a top
 * group that adds token-info and is given App access.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::qz_user {

QZ_GROUP(oauth2Cmd, "oauth2", "Quazel user OAuth token lifecycle (token / refresh-token / revoke)", oauth2TokenCmd,
         oauth2RefreshTokenCmd, oauth2RevokeCmd);
QZ_GROUP_ACTING(Cmd, "qz-user",
                "Quazel user OAuth (Login Kit / Content Posting API) — different token type from Marketing",
                (.access = cli::Access::App), tokenInfoCmd, oauth2Cmd);

}  // namespace qz::cmd::qz_user
