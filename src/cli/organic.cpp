/*
 * Builds sessions for the organic API from the resolved settings: one with the user token taken
 * from a command flag, which fails when that token is empty, and one with no token.
 */
#include "cli/organic.hpp"

namespace qz::cli {

Result<Session> NewUserTokenClient(const Ctx& ctx, FlagKey tokenFlag) {
  QZ_TRY_ASSIGN(auto settings, Resolve(ctx));
  const std::string& token = ctx.str(tokenFlag);
  if (token.empty())
    return fail("--" + std::string(tokenFlag.name()) + " is required (Quazel user OAuth token, not Marketing API token)");
  core::Client client(settings.BaseURL, token);
  return Session{std::move(client), std::move(settings)};
}

Result<Session> NewAppClient(const Ctx& ctx) {
  QZ_TRY_ASSIGN(auto settings, Resolve(ctx));
  core::Client client(settings.BaseURL, "");
  return Session{std::move(client), std::move(settings)};
}

}  // namespace qz::cli
