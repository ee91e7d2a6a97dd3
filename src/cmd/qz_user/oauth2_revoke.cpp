/*
 * Defines `qz-user oauth2 revoke`, which revokes a user OAuth access token. build copies the three
 * required flags into an OAuth2RevokeRequest without reading any session. cli::Requested sends
 * that request through api::qz_user::OAuth2Revoke, and human prints a fixed line. The command
 * shares kDryRun and kOAuthDryRun with the other OAuth writes.
 */
#include "cli/runtime.hpp"
#include "cmd/qz_user/qz_user.hpp"

namespace qz::cmd::qz_user {

namespace oauth2_revoke {

constexpr cli::Flag kClientID{.name = "client-id", .usage = "Developer app client_key (client ID)", .required = true};
constexpr cli::Flag kClientSecret{.name = "client-secret", .usage = "Developer app client secret", .required = true};
constexpr cli::Flag kAccessToken{.name = "access-token", .usage = "The Quazel user OAuth token to revoke", .required = true};
// There is no --grant-type here: the revoke request carries only the client credentials and the
// token being revoked.
constexpr const cli::Flag* kFlags[] = {&kClientID, &kClientSecret, &kAccessToken, &kDryRun};

constexpr std::string_view kLong = R"(Revoke a Quazel user OAuth access token.

This is the platform's user OAuth tier, NOT the Marketing API: the global --token and
QUAZEL_ACCESS_TOKEN are ignored; the request authenticates through its JSON body and sends
no Access-Token header.

Required:
  --client-id       Client ID from the developer app's details page
  --client-secret   Client secret
  --access-token    The user token to revoke

Optional:
  --dry-run         Print the request (client secret and token masked) and exit

A successful revoke answers with an empty data object; verify it by using the revoked
token, which must then be rejected.

Example:
  qzcli qz-user oauth2 revoke --client-id=CLIENT_ID --client-secret=CLIENT_SECRET --access-token=act.xxx)";

api::qz_user::OAuth2RevokeRequest build(cli::Ctx& ctx) {
  return {.client_id = ctx.str(kClientID),
          .client_secret = ctx.str(kClientSecret),
          .access_token = ctx.str(kAccessToken)};
}

// Prints revoked: ok for any successful answer without reading the response, whose data the help
// describes as empty. Confirming the revoke means trying the token again.
Status human(const api::qz_user::OAuth2RevokeRequest&, const api::qz_user::OAuth2RevokeResponse&) {
  io::outln("revoked: ok");
  return {};
}

}  // namespace oauth2_revoke

QZ_COMMAND(oauth2RevokeCmd, {
    .use = "revoke",
    .short_help = "Revoke a short-term Quazel user OAuth access token (POST /qz_user/oauth2/revoke/)",
    .long_help = oauth2_revoke::kLong,
    .flags = oauth2_revoke::kFlags,
    .run = cli::Requested<oauth2_revoke::build, api::qz_user::OAuth2Revoke, oauth2_revoke::human, kOAuthDryRun>,
});

}  // namespace qz::cmd::qz_user
