/*
 * Defines `qz-user oauth2 refresh-token`, which trades a refresh token for a new user OAuth access
 * token. build takes only the context, not a session, and copies the four flag values into the
 * request. cli::Requested sends it with api::qz_user::OAuth2RefreshToken and prints the result
 * through printIssued. The dry run is the shared kOAuthDryRun form, which masks the secrets. The
 * command sets no .access of its own; the qz-user group registration carries App access.
 */
#include "cli/runtime.hpp"
#include "cmd/qz_user/qz_user.hpp"

namespace qz::cmd::qz_user {

namespace oauth2_refresh_token {

constexpr cli::Flag kClientID{.name = "client-id", .usage = "Developer app client_key (client ID)", .required = true};
constexpr cli::Flag kClientSecret{.name = "client-secret", .usage = "Developer app client secret", .required = true};
// Defaults to refresh_token, so a plain invocation needs only the three required flags.
constexpr cli::Flag kGrantType{.name = "grant-type", .usage = "OAuth grant type", .def = "refresh_token"};
constexpr cli::Flag kRefreshToken{.name = "refresh-token", .usage = "Refresh token from 'qzcli qz-user oauth2 token'", .required = true};
// kDryRun here is the shared flag from qz_user.hpp, not a local one, and kOAuthDryRun is built on
// that same flag.
constexpr const cli::Flag* kFlags[] = {&kClientID, &kClientSecret, &kGrantType, &kRefreshToken, &kDryRun};

constexpr std::string_view kLong = R"(Renew a short-term Quazel user OAuth access token with its refresh token.

This is the platform's user OAuth tier (Login Kit, Content Posting API, creator tokens),
NOT the Marketing API: a Marketing token does not work here, and the global --token and
QUAZEL_ACCESS_TOKEN are ignored. The request authenticates through its JSON body and sends
no Access-Token header. The new tokens serve the /qz_user/ and /business/ endpoints; they
are printed in full and never stored.

Required:
  --client-id       Client ID from the developer app's details page
  --client-secret   Client secret
  --refresh-token   Refresh token (valid for 1 year)

Optional:
  --grant-type      Default refresh_token (the documented grant type)
  --dry-run         Print the request (client secret and refresh token masked) and exit

An access token expires after 1 day, a refresh token after 1 year; after that the account
holder must authorize again through `qzcli qz-user oauth2 token`.

Example:
  qzcli qz-user oauth2 refresh-token --client-id=CLIENT_ID --client-secret=CLIENT_SECRET \
    --refresh-token=REFRESH_TOKEN)";

api::qz_user::OAuth2RefreshTokenRequest build(cli::Ctx& ctx) {
  return {.client_id = ctx.str(kClientID),
          .client_secret = ctx.str(kClientSecret),
          .grant_type = ctx.str(kGrantType),
          .refresh_token = ctx.str(kRefreshToken)};
}

// The request is unused. The Issued wrapper goes to printIssued, which returns early with
// issued.decoded's error when the response did not decode into the record.
Status human(const api::qz_user::OAuth2RefreshTokenRequest&,
             const api::qz_user::Issued<api::qz_user::OAuth2RefreshTokenResponse>& issued) {
  return printIssued(issued);
}

}  // namespace oauth2_refresh_token

QZ_COMMAND(oauth2RefreshTokenCmd, {
    .use = "refresh-token",
    .short_help = "Renew a short-term Quazel user OAuth access token (POST /qz_user/oauth2/refresh_token/)",
    .long_help = oauth2_refresh_token::kLong,
    .flags = oauth2_refresh_token::kFlags,
    .run = cli::Requested<oauth2_refresh_token::build, api::qz_user::OAuth2RefreshToken, oauth2_refresh_token::human,
                          kOAuthDryRun>,
});

}  // namespace qz::cmd::qz_user
