// The clients of the organic account API: a platform user token from the command's own flag,
// or the developer app's credentials (no token at all). The marketing token chain is not
// consulted by either.
#pragma once

#include "cli/runtime.hpp"

namespace qz::cli {

// Resolve (its error unchanged), then the user token of `tokenFlag`: empty gives "--<flag> is
// required (Quazel user OAuth token, not Marketing API token)"; then a client with the
// resolved base URL and that token. No advertiser guard applies.
Result<Session> NewUserTokenClient(const Ctx& ctx, FlagKey tokenFlag);

// Resolve (its error unchanged), then a client with the resolved base URL and no token, for
// the token-less operations.
Result<Session> NewAppClient(const Ctx& ctx);

}  // namespace qz::cli
